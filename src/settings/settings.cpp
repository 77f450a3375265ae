/*
 * Turns configuration entries into the values that the rest of the application reads, with
 * fallbacks where an entry is missing. Each getter that returns a reference keeps its value in a
 * function-local static, so the first call fixes it for the life of the process and a
 * configuration changed later goes unseen. The bound domains are built from the portal domain and
 * both start addresses, so asking for them fixes those values too. The list of allowed origins is
 * read afresh and returned by value, and the biometrics flag goes through to the user defaults on
 * each call.
 */
#include "settings/settings.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"
#include "platform/user_defaults.h"
#include "settings/app_configuration.h"

namespace zelto {

using platform::URL;

namespace Settings {
namespace {

// The engine gives hosts in lower case, so an entry is lowered once, here.
Texts hosts(std::string_view key, const Texts& placeholders) {
  // A missing entry and an empty list both end in the placeholders, so an empty list in the
  // configuration cannot switch the defaults off. The placeholders are returned unlowered and must
  // therefore be written in lower case.
  const auto configured = SettingsProvider::list(key);
  if (!configured || configured->empty()) return placeholders;
  Texts lowered;
  std::ranges::transform(*configured, std::back_inserter(lowered), platform::lowercased);
  return lowered;
}

}  // namespace

const std::optional<URL>& rootUrl() {
  static const auto url = SettingsProvider::baseURL();
  return url;
}

const std::optional<URL>& rootUrlTest() {
  static const auto url = SettingsProvider::baseURLTest();
  return url;
}

const std::string& userAgentName() {
  static const auto name = SettingsProvider::text("USER_AGENT_NAME").value_or("AppShell");
  return name;
}

const std::string& portalDomain() {
  // Lowered for the same reason as the lists above: it is compared with hosts that the engine
  // gives in lower case.
  static const auto domain = platform::lowercased(SettingsProvider::text("PORTAL_DOMAIN").value_or(""));
  return domain;
}

const platform::AppBoundDomains& appBoundDomains() {
  static const platform::AppBoundDomains bound = [] {
    Texts domains = hosts("APP_BOUND_DOMAINS", {});
    domains.push_back(portalDomain());
    // The alternate address may be absent while the main one is set, so each is tested on its own.
    // One that is present must have a host, since the host is dereferenced directly.
    for (const auto& start : {rootUrl(), rootUrlTest()}) {
      if (start) domains.emplace_back(*start->host());
    }
    return platform::AppBoundDomains(domains);
  }();
  return bound;
}

const Texts& bankDomains() {
  static const Texts domains = hosts("BANK_DOMAINS", {});
  return domains;
}

// The main address decides: without it the list is empty even when an alternate one is configured.
Texts allowedOrigins() {
  const auto start = SettingsProvider::baseURL();
  if (!start) return {};
  Texts origins{start->absoluteString()};
  if (const auto alternate = SettingsProvider::baseURLTest()) origins.push_back(alternate->absoluteString());
  return origins;
}

const Texts& authOrigins() {
  static const Texts origins;
  return origins;
}

const Texts& internalSafariOrigins() {
  static const Texts origins = hosts("INTERNAL_SAFARI_ORIGINS", {"charts.example", "www.charts.example"});
  return origins;
}

const Texts& externalSafariOrigins() {
  static const Texts origins = hosts("EXTERNAL_SAFARI_ORIGINS", {"apps.vendor.example", "vendor.example"});
  return origins;
}

bool isSegmentEnabled() {
  // The hosts of development and quality assurance stay out of the figures. They are known by "appd" and "appq", in
  // lower case, in the host as it is written.
  static const bool isEnabled = [] {
    // The parsed address serves only as a gate here, because its host is lowered and the markers
    // are matched by case. So "appd.portal.example" turns the figures off, while
    // "APPD.portal.example" leaves them on. Without a usable start address neither marker is found
    // and the result is true.
    const std::string host = rootUrl() ? SettingsProvider::writtenStartHost("API_BASE_URL").value_or("") : "";
    return host.find("appd") == std::string::npos && host.find("appq") == std::string::npos;
  }();
  return isEnabled;
}

// A missing key comes out as an empty text, so callers test for emptiness and not for absence.
const std::string& segmentApiKey() {
  static const auto key = SettingsProvider::segmentKey().value_or("");
  return key;
}

const std::optional<std::string>& analyticsEndpoint() {
  static const auto base = SettingsProvider::endpoint("ANALYTICS_ENDPOINT");
  return base;
}

const std::optional<std::string>& appAnalyticsEndpoint() {
  static const auto base = SettingsProvider::endpoint("APP_ANALYTICS_ENDPOINT");
  return base;
}

const std::optional<std::string>& attributionEndpoint() {
  static const auto base = SettingsProvider::endpoint("ATTRIBUTION_ENDPOINT");
  return base;
}

}  // namespace Settings

namespace ZeltoSettings {

// Reader and writer share this key. Changing its text would orphan the answers already stored on
// devices.
constexpr const char* isBiometricsDismissedKey = "zelto.is_biometrics_dismissed";

bool isBiometricsDismissed() {
  // Nothing stored reads as not dismissed. There is no static here, so a change made by the setter
  // shows at the next call.
  return platform::UserDefaults::standard().value<bool>(isBiometricsDismissedKey).value_or(false);
}

void setBiometricsDismissed(bool isDismissed) {
  platform::UserDefaults::standard().setValue(isBiometricsDismissedKey, isDismissed);
}

}  // namespace ZeltoSettings
}  // namespace zelto
