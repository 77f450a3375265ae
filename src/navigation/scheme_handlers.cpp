/*
 * Settles navigations by scheme or download request, where an empty result passes the navigation
 * on.
 */
#include "navigation/scheme_handlers.h"

#include "navigation/addresses.h"

namespace zelto {

Decision WebViewAboutDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (schemeOf(action) != scheme) return std::nullopt;
  return WKNavigationActionPolicy::allow;
}

Decision WebViewOtpAuthDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (schemeOf(action) != scheme) return std::nullopt;
  // The scheme match above is what makes this dereference valid.
  openIfPossible(*action.url);
  return WKNavigationActionPolicy::cancel;
}

Decision WebViewBlobsAndFilesDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  // Tested before the scheme, so that a blob marked for download is not shown instead, and so that
  // other schemes can download too.
  if (action.shouldPerformDownload) return WKNavigationActionPolicy::download;
  if (schemeOf(action) == scheme) return WKNavigationActionPolicy::allow;
  return std::nullopt;
}

Decision WebViewWalletDeepLinkDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (schemeOf(action) == walletCustomScheme && urlOpener_->canOpenURL(*action.url)) urlOpener_->open(*action.url);
  return std::nullopt;
}

}  // namespace zelto
