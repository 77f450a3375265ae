#include "navigation/app_scheme_handlers.h"

#include "navigation/addresses.h"

namespace zelto {
namespace {

using platform::URL;

constexpr std::string_view urlParameter = "url=";

std::optional<URL> targetOfRequest(const WKNavigationAction& action, std::string_view host) {
  if (schemeOf(action) != webViewDecisionHandlerZeltoScheme || hostOf(action) != host) return std::nullopt;
  const std::string_view request = action.url->absoluteString();
  const auto marker = request.find(urlParameter);
  if (marker == std::string_view::npos) return std::nullopt;
  return URL::parse(request.substr(marker + urlParameter.size()));
}

}  // namespace

Decision WebViewCloseExtraInstancesDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  const auto target = targetOfRequest(action, "closeSafariModal");
  if (!target) return std::nullopt;
  if (const auto delegate = delegate_.lock()) delegate->execute(updateSubsystemURLEvent(timestamped(*target)));
  return WKNavigationActionPolicy::cancel;
}

Decision WebViewOpenExternalLinkInSafariDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  const auto target = targetOfRequest(action, "openExternalLinkInSafari");
  if (!target) return std::nullopt;
  if (const auto delegate = delegate_.lock()) delegate->handleExternalLink(*target);
  return WKNavigationActionPolicy::cancel;
}

Decision WebViewOpenExternalLinkDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  const auto target = targetOfRequest(action, "openExternalLink");
  if (!target) return std::nullopt;
  if (const auto delegate = delegate_.lock()) delegate->handleExternalLinkInOverlay(*target);
  return WKNavigationActionPolicy::cancel;
}

}  // namespace zelto
