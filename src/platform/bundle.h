#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

/// What the application was installed and configured with.
namespace platform::Bundle {

inline constexpr const char* identifier = "com.quenlor.zelto";

std::string_view version();

/// The file of the information dictionary or, when there is none, the place where the user would put it.
const std::filesystem::path& infoDictionaryFile();

/// An entry of the information dictionary, which is read once. Null when there is no such entry, or no dictionary.
const Json* objectForInfoDictionaryKey(std::string_view key);

/// The content of a file that is compiled into the program, by its path under `src`.
std::optional<std::string> resource(std::string_view path);

}  // namespace platform::Bundle
