#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Lowers the ASCII letters, whatever the locale.
std::string lowercased(std::string_view text);

bool isValidUtf8(std::string_view text);

/// A random UUID in capitals.
std::string makeUUID();

}  // namespace platform
