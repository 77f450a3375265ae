#include "page/javascript.h"

#include <nlohmann/json.hpp>

namespace zelto {

std::string stringLiteral(std::string_view text) {
  // A JSON string in ASCII escapes all that needs it but the single quote. Bytes that are not UTF-8 become U+FFFD.
  const std::string json = nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  std::string literal = "'";
  for (const char c : std::string_view(json).substr(1, json.size() - 2)) {
    if (c == '\'') literal += '\\';
    literal += c;
  }
  return literal += '\'';
}

std::string objectLiteral(std::initializer_list<ScriptMember> members) {
  std::string literal = "{ ";
  for (const ScriptMember& member : members) {
    if (&member != members.begin()) literal += ", ";
    literal.append(member.key).append(": ").append(member.value);
  }
  return literal += " }";
}

std::string customEvent(std::string_view name, std::initializer_list<ScriptMember> detail) {
  return "window.dispatchEvent(new CustomEvent(" + stringLiteral(name) + ", {detail: " + objectLiteral(detail) + "}))";
}

}  // namespace zelto
