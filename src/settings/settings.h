#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/domains.h"
#include "platform/url.h"

namespace zelto {

struct Cookie {
  std::string_view name;
  std::string_view value;
};

/// What the application knows before it talks to anybody. A value returned by reference is computed once.
namespace Settings {

using Texts = std::vector<std::string>;

inline constexpr Cookie platformCookie{"app-platform", "iOS App Store"};
inline constexpr bool pullToRefresh = true;

const std::optional<platform::URL>& rootUrl();
/// The alternate start address, for UI-test runs.
const std::optional<platform::URL>& rootUrlTest();
/// The last word of the user agent, by which a portal knows the application.
const std::string& userAgentName();

/// Empty when none is configured.
const std::string& portalDomain();
const platform::AppBoundDomains& appBoundDomains();
const Texts& bankDomains();
/// The start addresses as whole texts, the alternate one second. Empty without a start address.
Texts allowedOrigins();
const Texts& authOrigins();
/// Hosts that open in the browser sheet.
const Texts& internalSafariOrigins();
/// Hosts that open in the system's browser.
const Texts& externalSafariOrigins();

bool isSegmentEnabled();
const std::string& segmentApiKey();
/// Base addresses without a closing slash. One that is neither https nor http on loopback counts as missing.
const std::optional<std::string>& analyticsEndpoint();
const std::optional<std::string>& appAnalyticsEndpoint();
const std::optional<std::string>& attributionEndpoint();

}  // namespace Settings

/// The user's stored flags.
namespace ZeltoSettings {

bool isBiometricsDismissed();
void setBiometricsDismissed(bool);

}  // namespace ZeltoSettings

}  // namespace zelto
