#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/web_navigation.h"

/// What several handlers do with an address.
namespace zelto {

std::optional<std::string_view> schemeOf(const platform::WKNavigationAction&);
std::optional<std::string_view> hostOf(const platform::WKNavigationAction&);

bool isWithinAnyDomain(std::string_view host, std::span<const std::string> domains);

/// Hands the address to another application, if there is one for it, and says whether there is.
bool openIfPossible(const platform::URL&);

/// The address with the item `timestamp` after its own: the time in whole seconds since 1970.
platform::URL timestamped(const platform::URL&);

/// The script that tells the portal at which address a trip outside it has ended.
std::string updateSubsystemURLEvent(const platform::URL&);

}  // namespace zelto
