#pragma once

#include "navigation/decision_handler.h"

/// The secondary chain: what may load in place when no primary handler has a view on it.
namespace zelto {

class WebViewAuthOriginsDecisionHandlerDelegate {
 public:
  virtual ~WebViewAuthOriginsDecisionHandlerDelegate() = default;
  virtual void handleAuthOrigin(WKWebView&) = 0;
};

class WebViewAuthOriginsDecisionHandler final
    : public DelegatingDecisionHandler<WebViewAuthOriginsDecisionHandlerDelegate> {
 public:
  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

class WebViewAllowedOriginsDecisionHandlerDelegate {
 public:
  virtual ~WebViewAllowedOriginsDecisionHandlerDelegate() = default;
  virtual void handleAllowedOrigins(WKWebView&) = 0;
};

/// Allows the start hosts and their parent domains.
class WebViewAllowedOriginsDecisionHandler final
    : public DelegatingDecisionHandler<WebViewAllowedOriginsDecisionHandlerDelegate> {
 public:
  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

/// Allows what a script or a reload loads into an existing frame. Any host passes, since sub-frames need that; the
/// app-bound limit guards the main frame.
class WebViewSynteticClickDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

}  // namespace zelto
