#include "navigation/addresses.h"

#include <algorithm>

#include "page/javascript.h"
#include "platform/domains.h"
#include "platform/main_queue.h"
#include "platform/system_opener.h"

namespace zelto {

using platform::URL;

std::optional<std::string_view> schemeOf(const platform::WKNavigationAction& action) {
  return action.url ? action.url->scheme() : std::nullopt;
}

std::optional<std::string_view> hostOf(const platform::WKNavigationAction& action) {
  return action.url ? action.url->host() : std::nullopt;
}

bool isWithinAnyDomain(std::string_view host, std::span<const std::string> domains) {
  return std::ranges::any_of(domains,
                             [host](const std::string& domain) { return platform::isWithinDomain(host, domain); });
}

bool openIfPossible(const URL& url) {
  if (!platform::systemOpener().canOpenURL(url)) return false;
  platform::systemOpener().open(url, {});
  return true;
}

URL timestamped(const URL& url) {
  const auto seconds = std::chrono::system_clock::to_time_t(platform::mainQueue().now());
  return url.appendingQueryItem("timestamp=" + std::to_string(seconds));
}

std::string updateSubsystemURLEvent(const URL& url) {
  return customEvent("updateSubsystemURL", {{"url", url.absoluteString()}});
}

}  // namespace zelto
