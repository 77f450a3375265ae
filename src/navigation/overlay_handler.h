#pragma once

#include "navigation/decision_handler.h"

namespace zelto {

class WebViewOverlayDecisionHandlerDelegate {
 public:
  virtual ~WebViewOverlayDecisionHandlerDelegate() = default;
  virtual void handleOverlayUrl(const platform::URL&) = 0;
};

/// Decides every navigation inside the overlay: a link clicked in its main frame leaves it, and all else loads.
class WebViewOverlayDecisionHandler final : public DelegatingDecisionHandler<WebViewOverlayDecisionHandlerDelegate> {
 public:
  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
  bool shouldCancel() const override { return true; }
};

}  // namespace zelto
