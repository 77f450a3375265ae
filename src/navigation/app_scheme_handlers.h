#pragma once

#include <string>

#include "navigation/decision_handler.h"

/// The page's requests `zelto://ACTION?url=TARGET`. The target is all that follows the first `url=`, undecoded.
namespace zelto {

class WebViewCloseExtraInstancesDecisionHandlerDelegate {
 public:
  virtual ~WebViewCloseExtraInstancesDecisionHandlerDelegate() = default;
  virtual void execute(const std::string& script) = 0;
};

/// Closes the overlay and sends the target to the portal.
class WebViewCloseExtraInstancesDecisionHandler final
    : public DelegatingDecisionHandler<WebViewCloseExtraInstancesDecisionHandlerDelegate> {
 public:
  static constexpr std::string_view testUrl = "zelto://closeSafariModal?url=123";

  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
  bool shouldCancel() const override { return true; }
};

class WebViewOpenExternalLinkInSafariDecisionHandlerDelegate {
 public:
  virtual ~WebViewOpenExternalLinkInSafariDecisionHandlerDelegate() = default;
  virtual void handleExternalLink(const platform::URL&) = 0;
};

/// Opens the target in the browser sheet.
class WebViewOpenExternalLinkInSafariDecisionHandler final
    : public DelegatingDecisionHandler<WebViewOpenExternalLinkInSafariDecisionHandlerDelegate> {
 public:
  static constexpr std::string_view testUrl = "zelto://openExternalLinkInSafari?url=123";

  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

class WebViewOpenExternalLinkDecisionHandlerDelegate {
 public:
  virtual ~WebViewOpenExternalLinkDecisionHandlerDelegate() = default;
  virtual void handleExternalLinkInOverlay(const platform::URL&) = 0;
};

/// Opens the target in the overlay.
class WebViewOpenExternalLinkDecisionHandler final
    : public DelegatingDecisionHandler<WebViewOpenExternalLinkDecisionHandlerDelegate> {
 public:
  using DelegatingDecisionHandler::DelegatingDecisionHandler;
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

}  // namespace zelto
