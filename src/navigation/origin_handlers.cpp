/*
 * Allows navigations to load in place, by their host or by how they began. The two host rules read
 * their origin lists from Settings on each call and notify their delegate before they answer. The
 * third looks only at the navigation type, the click and the target frame. A rule that does not
 * match returns no value, so none of the three ever cancels a load.
 */
#include "navigation/origin_handlers.h"

#include <algorithm>

#include "navigation/addresses.h"
#include "platform/console.h"
#include "settings/settings.h"

namespace zelto {
namespace {

bool isHostOrParentOf(std::string_view host, const std::string& origin) {
  const auto url = platform::URL::parse(origin);
  if (!url || !url->host()) return false;
  // Without the dot test a bare "com" would count as a parent of every origin under it. For an
  // origin on app.example.com, the hosts app.example.com and example.com match, while com does
  // not.
  const bool hasTwoLabels = host.find('.') != std::string_view::npos;
  return host == url->host() || (hasTwoLabels && platform::isWithinDomain(*url->host(), host));
}

}  // namespace

Decision WebViewAuthOriginsDecisionHandler::decidePolicy(WKWebView& webView, const WKNavigationAction& action) {
  const auto host = hostOf(action);
  if (!host || !isWithinAnyDomain(*host, Settings::authOrigins())) return std::nullopt;
  if (const auto delegate = delegate_.lock()) delegate->handleAuthOrigin(webView);
  return WKNavigationActionPolicy::allow;
}

Decision WebViewAllowedOriginsDecisionHandler::decidePolicy(WKWebView& webView, const WKNavigationAction& action) {
  const auto host = hostOf(action);
  // Dereferencing host is valid here because the test below checks for a missing host before it
  // runs this lambda.
  const auto matches = [&](const std::string& origin) { return isHostOrParentOf(*host, origin); };
  if (!host || std::ranges::none_of(Settings::allowedOrigins(), matches)) return std::nullopt;
  if (const auto delegate = delegate_.lock()) delegate->handleAllowedOrigins(webView);
  return WKNavigationActionPolicy::allow;
}

Decision WebViewSynteticClickDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  using Type = platform::WKNavigationType;
  switch (action.navigationType) {
    case Type::other:
    case Type::reload:
      // Without a target frame there is no existing frame to load into, so the choice is left to
      // others.
      if (action.syntheticClickType != 0 || !action.hasTargetFrame) return std::nullopt;
      return WKNavigationActionPolicy::allow;
    case Type::linkActivated:
    case Type::formSubmitted:
    case Type::backForward:
    case Type::formResubmitted: return std::nullopt;
  }
  // Reached only by a value outside the enumerators above; the switch has no default, so a
  // compiler can warn when one is added.
  platform::console().print("Unknown navigation type: " + std::to_string(static_cast<int>(action.navigationType)));
  return std::nullopt;
}

}  // namespace zelto
