/*
 * Keeps preferences in a map backed by one JSON file. The constructor fills the map once; after
 * that, value answers from memory, while setValue changes the map and writes all of it out again.
 */
#include "platform/user_defaults.h"

#include <nlohmann/json.hpp>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/json.h"

namespace platform {

UserDefaults& UserDefaults::standard() {
  static UserDefaults defaults(dataDirectory() / "preferences.json");
  return defaults;
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  const auto content = readFile(file_);
  if (!content) return;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so takes the branch below.
  const Json stored = Json::parse(*content, nullptr, false);
  if (!stored.is_object()) {
    setAsideCorruptFile(file_);
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_boolean()) values_[key] = value.get<bool>();
    if (value.is_number_integer()) values_[key] = value.get<std::int64_t>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

void UserDefaults::setValue(const std::string& key, Value value) {
  values_[key] = std::move(value);
  Json stored;
  for (const auto& entry : values_) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
  if (!writeFile(file_, stored.dump(2) + '\n')) console().warn("cannot write " + file_.string());
}

}  // namespace platform
