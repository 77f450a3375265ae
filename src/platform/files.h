#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder of the application's state, which only the user can enter. Each of the three is made when missing.
std::filesystem::path dataDirectory();
std::filesystem::path cacheDirectory();
std::filesystem::path documentsDirectory();

std::optional<std::string> readFile(const std::filesystem::path&);

/// Replaces the file in one step, so that a crash leaves its old content or its new one. Only the user can read it.
bool writeFile(const std::filesystem::path&, std::string_view content);

/// Moves a file, also to another file system. It fails with `file_exists` rather than replace anything.
std::error_code moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames a file that can no longer be read, so that a fresh one can take its place, and says so on standard error.
void setAsideCorruptFile(const std::filesystem::path&);

}  // namespace platform
