#pragma once

#include <memory>

#include "device/url_opening.h"
#include "navigation/decision_handler.h"

/// The handlers that go by an address's scheme.
namespace zelto {

class WebViewAboutDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static constexpr std::string_view scheme = rawValue(DecisionHandlers::about);
  static constexpr std::string_view testUrl = "about://1";

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

/// Hands a one-time-password link to the authenticator application.
class WebViewOtpAuthDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static constexpr std::string_view scheme = rawValue(DecisionHandlers::otpAuth);
  static constexpr std::string_view testUrl = "otpauth://2";

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

/// Downloads what a link asks to have downloaded, and shows any other blob.
class WebViewBlobsAndFilesDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static constexpr std::string_view scheme = "blob";

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;
};

/// Opens a wallet link, and leaves the decision to the rules after it.
class WebViewWalletDeepLinkDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  static constexpr std::string_view walletCustomScheme = "wallet";

  explicit WebViewWalletDeepLinkDecisionHandler(
      std::unique_ptr<URLOpening> urlOpener = std::make_unique<UIApplicationURLOpener>())
      : urlOpener_(std::move(urlOpener)) {}
  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;

 private:
  std::unique_ptr<URLOpening> urlOpener_;
};

}  // namespace zelto
