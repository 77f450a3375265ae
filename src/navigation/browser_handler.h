#pragma once

#include "navigation/decision_handler.h"

namespace zelto {

class WebViewOpenInSafariDecisionHandlerDelegate {
 public:
  virtual ~WebViewOpenInSafariDecisionHandlerDelegate() = default;
  virtual void handleSafariUrl(const platform::URL&) = 0;
};

/// Keeps out of the web view what belongs to another application, to the browser sheet or to the system's browser.
class WebViewOpenInSafariDecisionHandler final
    : public DelegatingDecisionHandler<WebViewOpenInSafariDecisionHandlerDelegate> {
 public:
  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

}  // namespace zelto
