/*
 * Reads typed fields out of a JSON object and keeps the first failure. Each field goes through
 * required or optional, which find the value, and then through the read overload for its type,
 * which checks before it converts. Once error_ is set, both lookups return null, so later fields
 * in a chain are skipped and keep their values.
 */
#include "page/record_decoder.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zelto {

using platform::Json;

Json readJson(std::string_view text) {
  // The reader would take a NUL for the end of the text, and overlook the rest.
  if (text.find('\0') != std::string_view::npos) return Json::value_t::discarded;
  return Json::parse(text, nullptr, false);
}

// Keeps a reference and a pointer, so both JSON values must outlive the decoder. Discarded input
// is tested first, to be reported as corrupt and not as a wrong type.
RecordDecoder::RecordDecoder(const Json& object, const Json* overrides) : object_(object), overrides_(overrides) {
  if (object.is_discarded()) {
    fail("dataCorrupted", "", "the data is not valid JSON");
  } else {
    expect(object.is_object(), "", "an object", object);
  }
}

const Json* RecordDecoder::find(std::string_view key) const {
  // Overrides come first, so an override also hides a null or ill-typed entry in the object.
  for (const Json* source : {overrides_, &object_}) {
    if (!source) continue;
    if (const auto entry = source->find(key); entry != source->end()) return &*entry;
  }
  return nullptr;
}

// An absent key and a null one both fail, but under different kinds.
const Json* RecordDecoder::required(std::string_view key) {
  if (error_) return nullptr;
  const Json* value = find(key);
  if (!value) fail("keyNotFound", key, "no value is associated with the key");
  if (value && value->is_null()) fail("valueNotFound", key, "expected a value but found null");
  return error_ ? nullptr : value;
}

const Json* RecordDecoder::optional(std::string_view key) const {
  const Json* value = error_ ? nullptr : find(key);
  return value && !value->is_null() ? value : nullptr;
}

void RecordDecoder::read(std::string_view key, const Json& value, std::string& text) {
  if (expect(value.is_string(), key, "a string", value)) value.get_to(text);
}

void RecordDecoder::read(std::string_view key, const Json& value, bool& flag) {
  if (expect(value.is_boolean(), key, "a boolean", value)) value.get_to(flag);
}

void RecordDecoder::read(std::string_view key, const Json& value, double& number) {
  if (expect(value.is_number(), key, "a number", value)) value.get_to(number);
}

// Accepts a float with a whole value, so 3.0 reads as 3 while 3.5 fails. The range checks come
// before the conversion, because an unsigned value above INT64_MAX would wrap, and a double of
// 2^63 or more would not fit.
void RecordDecoder::read(std::string_view key, const Json& value, std::int64_t& integer) {
  const auto fits = [&] {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT64_MAX;
    if (!value.is_number_float()) return value.is_number_integer();
    const auto number = value.get<double>();
    return number == std::trunc(number) && std::abs(number) < 0x1p63;
  };
  if (expect(fits(), key, "a 64-bit integer", value)) value.get_to(integer);
}

void RecordDecoder::read(std::string_view key, const Json& value, std::vector<std::string>& texts) {
  if (!expect(value.is_array(), key, "an array", value)) return;
  for (std::size_t index = 0; index < value.size() && !error_; ++index) {
    // Elements are named by position, so a bad second entry under "tags" is reported at [tags.1].
    read(std::string(key) + '.' + std::to_string(index), value[index], texts.emplace_back());
  }
}

bool RecordDecoder::expect(bool holds, std::string_view key, std::string_view expected, const Json& found) {
  // Only the JSON type's name goes into the message, so the value itself stays out of the log.
  if (!holds) fail("typeMismatch", key, "expected " + std::string(expected) + " but found " + found.type_name());
  return holds;
}

void RecordDecoder::fail(std::string_view kind, std::string_view key, std::string_view reason) {
  error_ = {"DecodingError", 0, std::string(kind).append(" at [").append(key).append("]: ").append(reason)};
}

}  // namespace zelto
