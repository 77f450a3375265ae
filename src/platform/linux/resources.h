#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Where GIO finds a file that is compiled into the program, given its path under `src`.
inline std::string resourcePath(std::string_view path) { return "/com/quenlor/zelto/" + std::string(path); }

}  // namespace platform
