#include "navigation/auth_redirect_handlers.h"

#include <algorithm>

#include "navigation/addresses.h"
#include "settings/settings.h"

namespace zelto {
namespace {

constexpr auto none = std::string_view::npos;

/// The parameters that an answer must name. The values serve the test address only.
constexpr std::pair<std::string_view, std::string_view> testParameters[] = {
    {"access_token", "5073918264"}, {"scope", "openid"},     {"expires_in", "3600"},
    {"token_type", "Bearer"},       {"state", "5073918264"}, {"id_token", "5073918264"},
};

/// The host, if a slash follows it directly. An address without a scheme begins with its host.
std::optional<std::string_view> hostBeforeSlash(const platform::URL& url) {
  const std::string_view path = url.path();
  if (url.scheme() || url.host()) return !url.port() && path.starts_with('/') ? url.host() : std::nullopt;
  if (path.find('/') == none) return std::nullopt;
  return path.substr(0, path.find('/'));
}

}  // namespace

std::string WebViewHttpsAuthDecisionHandler::testUrl() {
  std::string url = "https://token." + Settings::portalDomain() + '#';
  for (const auto& [name, value] : testParameters) url.append(name).append("=").append(value).append("&");
  url.pop_back();
  return url;
}

Decision WebViewHttpsAuthDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (!schemeOf(action) || !hostOf(action) || !action.url->fragment()) return std::nullopt;
  const std::string fragment = platform::percentDecoded(*action.url->fragment());
  const auto items = platform::queryItems(std::string_view(fragment).substr(0, fragment.find('#')));

  for (const auto& parameter : testParameters) {
    if (std::ranges::find(items, parameter.first, &platform::URLQueryItem::name) == items.end()) return std::nullopt;
  }
  return WKNavigationActionPolicy::allow;
}

std::string WebViewMfaRedirectDecisionHandler::testUrl() { return "auth." + Settings::portalDomain() + '/'; }

Decision WebViewMfaRedirectDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  const std::string& domain = Settings::portalDomain();
  const auto host = action.url ? hostBeforeSlash(*action.url) : std::nullopt;
  if (!host || !platform::isWithinDomain(*host, domain)) return std::nullopt;
  if (host->substr(0, host->size() - domain.size()).find("auth") == none) return std::nullopt;
  return WKNavigationActionPolicy::allow;
}

}  // namespace zelto
