#pragma once

#include <memory>
#include <optional>
#include <string>

#include "navigation/decision_handler.h"
#include "platform/view_controller.h"
#include "platform/web_view.h"

namespace zelto {

/// Moves a navigation to a listed bank, from any frame, into the bank sheet.
class WebViewEwalletDecisionHandler final : public WebViewDecisionHandlerDelegate {
 public:
  /// `mainWebView` gets the payment's result.
  WebViewEwalletDecisionHandler(std::weak_ptr<platform::UIViewController> presentingViewController,
                                std::weak_ptr<WKWebView> mainWebView)
      : presentingViewController_(std::move(presentingViewController)), mainWebView_(std::move(mainWebView)) {}

  Decision decidePolicy(WKWebView&, const WKNavigationAction&) override;

 private:
  std::weak_ptr<platform::UIViewController> presentingViewController_;
  std::weak_ptr<WKWebView> mainWebView_;
};

/// The bank sheet. The bank's pages run freely in it until they return to the portal, or the user swipes it away.
class AdditionalWebViewController final : public platform::UIViewController, public platform::WKNavigationDelegate {
 public:
  AdditionalWebViewController(platform::URL url, std::weak_ptr<WKWebView> mainWebView)
      : url_(std::move(url)), mainWebView_(std::move(mainWebView)) {}

  static std::string makeJavaScriptToInject(const platform::URL& externalURL,
                                            const std::optional<std::string>& paymentInitiationId);

  WKNavigationActionPolicy webViewDecidePolicy(WKWebView&, const WKNavigationAction&) override;
  void presentationControllerDidDismiss() override;

 private:
  void viewDidLoad() override;
  void setupWebView();
  void loadURL();
  void handleZeltoAppURL(const platform::URL&);

  platform::URL url_;
  std::shared_ptr<WKWebView> webView_;
  std::weak_ptr<WKWebView> mainWebView_;
};

}  // namespace zelto
