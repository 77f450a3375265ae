/*
 * Decides what becomes of each navigation. The primary handlers are asked first, for any address;
 * if none decides, an address with a host goes to the origin handlers and then out of the web
 * view, and one without a host is cancelled. Handlers act through weak references to the
 * controller, and the first to decide ends the search in its group, so their order is part of the
 * behaviour.
 */
#include "app/view_controller.h"
#include "navigation/addresses.h"
#include "navigation/auth_redirect_handlers.h"
#include "navigation/bank_sheet.h"
#include "navigation/scheme_handlers.h"

namespace zelto {
namespace {

using Policy = WKNavigationActionPolicy;

struct Outcome {
  Decision decision;
  // Leads only to a failed load being reported to the running test. The decision itself is
  // returned unchanged.
  bool shouldCancel = false;
};

/// Asks the handlers in their order. The first decision wins, and the handlers after it are not asked.
Outcome askInTurn(WKWebView& webView, const WKNavigationAction& action, auto&&... handlers) {
  // The handlers are temporaries of the caller's expression and outlive this loop, but not the
  // statement that calls askInTurn. That is why shouldCancel is read here and returned by value.
  for (WebViewDecisionHandlerDelegate* handler : std::initializer_list<WebViewDecisionHandlerDelegate*>{&handlers...}) {
    if (const Decision decision = handler->decidePolicy(webView, action)) return {decision, handler->shouldCancel()};
  }
  return {};
}

void checkSecondaryHandlersForDecidePolicyWithoutHost(const platform::URL& url) {
  // Other addresses without a host are not opened anywhere.
  if (url.scheme() == "tel" || url.scheme() == "mailto") openIfPossible(url);
}

}  // namespace

Policy ViewController::webViewDecidePolicy(WKWebView& deciding, const WKNavigationAction& action) {
  // The overlay is removed only after the decision, since choosing the payer depends on whether
  // the deciding view is still an empty overlay.
  const Policy policy = decidePolicy(deciding, action);
  // An overlay that will never show a page would cover the portal for good.
  if (policy != Policy::allow && isEmptyOverlay(deciding)) removeOverlay();
  return policy;
}

Policy ViewController::decidePolicy(WKWebView& deciding, const WKNavigationAction& action) {
  if (const Decision decision = checkPrimaryHandlersForDecidePolicy(deciding, action)) {
    // Only decisions of the primary handlers reach the test. What the secondary ones settle is not
    // reported.
    checkTestDecisionHandler(*decision);
    return *decision;
  }
  // The address is dereferenced here, so hostOf must stay empty for an action that has no URL.
  if (hostOf(action)) return checkSecondaryHandlersForDecidePolicyWithHost(deciding, *action.url, action);
  if (action.url) checkSecondaryHandlersForDecidePolicyWithoutHost(*action.url);
  // For `mailto:` the mail link has been offered to the system by now, and the web view itself
  // stays where it is.
  return Policy::cancel;
}

Decision ViewController::checkPrimaryHandlersForDecidePolicy(WKWebView& deciding, const WKNavigationAction& action) {
  const auto self = weak(this);
  // An empty overlay has no page that could take a payment's result.
  const auto payer =
      isEmptyOverlay(deciding) ? webView : std::static_pointer_cast<WKWebView>(deciding.shared_from_this());

  // clang-format off
  const Outcome outcome = askInTurn(deciding, action,
      WebViewEwalletDecisionHandler(self, payer),
      WebViewOpenInSafariDecisionHandler(self),
      WebViewAboutDecisionHandler(),
      WebViewHttpsAuthDecisionHandler(),
      WebViewOtpAuthDecisionHandler(),
      WebViewMfaRedirectDecisionHandler(),
      WebViewCloseExtraInstancesDecisionHandler(self),
      WebViewOverlayDecisionHandler(self),
      WebViewOpenExternalLinkInSafariDecisionHandler(self),
      WebViewOpenExternalLinkDecisionHandler(self),
      WebViewBlobsAndFilesDecisionHandler(),
      WebViewWalletDeepLinkDecisionHandler());
  // clang-format on
  if (outcome.shouldCancel) webViewCheckTest(false);
  return outcome.decision;
}

Policy ViewController::checkSecondaryHandlersForDecidePolicyWithHost(WKWebView& deciding, const URL& url,
                                                                     const WKNavigationAction& action) {
  const auto self = weak(this);
  // clang-format off
  const Outcome outcome = askInTurn(deciding, action,
      WebViewAuthOriginsDecisionHandler(self),
      WebViewAllowedOriginsDecisionHandler(self),
      WebViewSynteticClickDecisionHandler());
  // clang-format on
  if (outcome.decision) return *outcome.decision;

  if (url.isWebAddress()) {
    presentBrowser(url);
  } else {
    openIfPossible(url);
  }
  return Policy::cancel;
}

}  // namespace zelto
