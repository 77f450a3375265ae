#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// Stored preferences. Every change is on disk before the call returns.
class UserDefaults {
 public:
  using Value = std::variant<bool, std::int64_t, std::string>;

  static UserDefaults& standard();
  explicit UserDefaults(std::filesystem::path file);

  /// No value when nothing, or something of another type, is stored under the key.
  template <class T>
  std::optional<T> value(const std::string& key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
  }

  void setValue(const std::string& key, Value);

 private:
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace platform
