/*
 * Picks the JSON a script message carries, and prepares an eventId for pages that post id.
 * Messages under another handler name, or with another kind of body, leave content_ null.
 */
#include "page/posted_message.h"

#include <nlohmann/json.hpp>

namespace zelto {
namespace {

using platform::Json;

std::optional<std::string> textForm(const Json& object, std::string_view key) {
  const auto value = object.find(key);
  if (value == object.end() || value->is_null() || value->is_structured()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return value->get<bool>() ? "1" : "0";
  std::string digits = value->dump();
  // A whole number held as a double prints as 12.0, and becomes "12".
  if (digits.ends_with(".0")) digits.resize(digits.size() - 2);
  return digits;
}

}  // namespace

PostedMessage::PostedMessage(const platform::WKScriptMessage& message) {
  if (message.name != WKWebViewPostedMessageNameZelto) return;
  if (message.body.is_string()) {
    parsedText_ = std::make_unique<const Json>(readJson(message.body.get_ref<const std::string&>()));
    content_ = parsedText_.get();
  } else if (message.body.is_object()) {
    content_ = &message.body;
  }
  // A usable eventId wins over id. Otherwise {"id": 7} yields the override {"eventId": "7"}, as
  // text because records read eventId as a string.
  if (!content_ || textForm(*content_, "eventId")) return;
  if (const auto id = textForm(*content_, "id")) correlation_ = std::make_unique<const Json>(Json{{"eventId", *id}});
}

PostedMessage::~PostedMessage() = default;

}  // namespace zelto
