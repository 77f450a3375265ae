#pragma once

#include <string>

#include "navigation/decision_handler.h"

/// The handlers that let the steps of a login load where they were asked for.
namespace zelto {

/// Allows a redirect whose fragment is an OAuth implicit-flow answer with an identity token. Any host passes, since
/// sub-frames need that; the app-bound limit guards the main frame.
class WebViewHttpsAuthDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static std::string testUrl();

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

/// Allows the portal's authentication hosts, on which the multi-factor steps run.
class WebViewMfaRedirectDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static std::string testUrl();

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

}  // namespace zelto
