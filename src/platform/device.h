#pragma once

#include <string>
#include <string_view>

namespace platform {

namespace UIDevice {

// A portal picks its layout by these two, and knows only phones of this family.
inline constexpr std::string_view model = "iPhone";
inline constexpr std::string_view systemVersion = "17.5";

std::string identifierForVendor();

}  // namespace UIDevice

/// A random UUID, made on first use and kept under `key` for the life of the installation. It owes nothing to the
/// machine.
std::string installationIdentifier(const std::string& key);

}  // namespace platform
