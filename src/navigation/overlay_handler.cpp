/*
 * Lets the overlay load its own content but sends clicked links elsewhere, to the delegate for web
 * addresses and to openIfPossible for the rest.
 */
#include "navigation/overlay_handler.h"

#include "navigation/addresses.h"
#include "webview/zelto_web_view.h"

namespace zelto {

Decision WebViewOverlayDecisionHandler::decidePolicy(WKWebView& webView, const WKNavigationAction& action) {
  const auto* own = dynamic_cast<const ZeltoWebView*>(&webView);
  if (!own || !own->isOverlay) return std::nullopt;

  const bool isMainFrameClick =
      action.sourceFrameIsMain && action.navigationType == platform::WKNavigationType::linkActivated;
  // A click without a URL loads too, which also makes the dereferences below valid.
  if (!isMainFrameClick || !action.url) return WKNavigationActionPolicy::allow;
  if (!action.url->isWebAddress()) {
    openIfPossible(*action.url);
  } else if (const auto delegate = delegate_.lock()) {
    delegate->handleOverlayUrl(*action.url);
  }
  return WKNavigationActionPolicy::cancel;
}

}  // namespace zelto
