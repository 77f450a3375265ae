#include "app/view_controller.h"
#include "navigation/addresses.h"

namespace zelto {

void ViewController::execute(const std::string& script) {
  webViewWrapper().evaluateJavaScript(
      script, printingOutcome("JavaScript executed successfully", "Error when executing JavaScript: "));
  removeOverlay();
}

// The overlay has a fresh configuration: no bridge, no identity, and no limit on where it goes.
void ViewController::handleExternalLinkInOverlay(const URL& url) {
  // Anything else would fail there, or cover the portal with a blank that nothing closes.
  if (!url.isWebAddress()) {
    openIfPossible(url);
    return;
  }
  auto overlay = overlayWebView.lock();
  if (!overlay) {
    overlay = std::make_shared<ZeltoWebView>();
    overlay->isOverlay = true;
    overlay->setZeltoNavigationDelegate(weak(this));
    view().addSubview(overlay);
    overlayWebView = overlay;
  }
  overlay->load(url);
}

bool ViewController::isEmptyOverlay(const WKWebView& candidate) const {
  return &candidate == overlayWebView.lock().get() && !candidate.url();
}

void ViewController::removeOverlay() {
  if (const auto overlay = std::exchange(overlayWebView, {}).lock()) overlay->removeFromSuperview();
}

void ViewController::handleAuthOrigin(WKWebView&) { toolbarView->setHidden(false); }
void ViewController::handleAllowedOrigins(WKWebView&) { toolbarView->setHidden(true); }

void ViewController::handleSafariUrl(const URL& url) { presentBrowser(url, weak(this)); }
void ViewController::handleOverlayUrl(const URL& url) { presentBrowser(url); }
void ViewController::handleExternalLink(const URL& url) { presentBrowser(url); }

void ViewController::presentBrowser(const URL& url, std::weak_ptr<SFSafariViewControllerDelegate> delegate) {
  const auto browser = platform::SFSafariViewController::make(url);
  if (!browser) return;
  browser->delegate = std::move(delegate);
  present(browser);
}

void ViewController::safariViewControllerWillOpenInBrowser(platform::SFSafariViewController& browser) {
  browser.dismiss(false);
}

void ViewController::webViewCreateWebView(WKWebView& asking, const WKNavigationAction& action) {
  // A blank window is one for the page to write into. Loaded here it would only wipe the portal away, at any frame's
  // word.
  if (!action.hasTargetFrame && action.url && action.url->scheme() != "about") {
    if (&asking == webView.get()) linkInLoad_.reset();
    asking.load(*action.url);
  }
}

}  // namespace zelto
