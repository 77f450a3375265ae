#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/json.h"

namespace zelto {

/// Reads JSON text. What is not JSON gives a value that every decoder reports as corrupted.
platform::Json readJson(std::string_view text);

/// Fills a record's fields from a JSON object, in the order asked, and stops at the first failure:
/// `decoder.field("email", email).field("password", password)`.
class RecordDecoder {
 public:
  /// A key of `overrides` is read from there instead.
  explicit RecordDecoder(const platform::Json& object, const platform::Json* overrides = nullptr);

  template <class Field>
  RecordDecoder& field(std::string_view key, Field& field) {
    if (const platform::Json* value = required(key)) read(key, *value, field);
    return *this;
  }

  template <class Field>
  RecordDecoder& field(std::string_view key, std::optional<Field>& field) {
    if (const platform::Json* value = optional(key)) read(key, *value, field.emplace());
    return *this;
  }

  /// It names the kind of failure, the key and the reason, and never what was decoded: that can be a password.
  const std::optional<platform::Error>& error() const { return error_; }

 private:
  const platform::Json* find(std::string_view key) const;
  const platform::Json* required(std::string_view key);
  const platform::Json* optional(std::string_view key) const;

  void read(std::string_view key, const platform::Json&, std::string&);
  void read(std::string_view key, const platform::Json&, bool&);
  void read(std::string_view key, const platform::Json&, std::int64_t&);
  void read(std::string_view key, const platform::Json&, double&);
  void read(std::string_view key, const platform::Json&, std::vector<std::string>&);

  bool expect(bool holds, std::string_view key, std::string_view expected, const platform::Json& found);
  void fail(std::string_view kind, std::string_view key, std::string_view reason);

  const platform::Json& object_;
  const platform::Json* overrides_;
  std::optional<platform::Error> error_;
};

}  // namespace zelto
