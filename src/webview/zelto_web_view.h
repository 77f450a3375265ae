/*
 * Joins the platform's web view and the application's protocol in one class, so that code written
 * against the protocol can drive the real engine. Simple operations are forwarded in place to the
 * platform's methods of the same name, and the injections are built in the source file. The object
 * is also its own view, so nothing has to keep a view and its wrapper in step.
 */
#pragma once

#include "webview/zelto_web_view_delegate.h"

namespace zelto {

/// The real web view: one shows the portal, and a second is the overlay for outside links.
class ZeltoWebView final : public platform::WKWebView, public ZeltoWebViewDelegate {
 public:
  using WKWebView::WKWebView;

  // The web view is itself a platform view, so the reference lives exactly as long as this object.
  UIView& view() override { return *this; }
  std::shared_ptr<ZeltoWebViewConfigurationDelegate> zeltoConfiguration() override;
  void setZeltoNavigationDelegate(std::weak_ptr<ZeltoWebNavigationDelegate>) override;
  /// An absent delegate leaves the current one in place.
  void setZeltoUiDelegate(std::weak_ptr<ZeltoWebUIDelegate>) override;
  // The platform's base class is named in this call and in the forwarders below, because the bare
  // name would find this override again and recurse.
  void setCustomUserAgent(const std::optional<std::string>& agent) override { WKWebView::setCustomUserAgent(agent); }
  void setInspectable(bool inspectable) override { WKWebView::setInspectable(inspectable); }

  bool isLoading() const override { return WKWebView::isLoading(); }
  double estimatedProgress() const override { return WKWebView::estimatedProgress(); }
  void load(const platform::URL& url) override { WKWebView::load(url); }
  // The text is taken by value and moved on, so a caller that gives up its string pays for no copy
  // of a long page.
  void loadHTMLString(std::string html) override { WKWebView::loadHTMLString(std::move(html)); }
  void reload() override { WKWebView::reload(); }

  void evaluateJavaScript(const std::string& script, platform::EvaluationCompletion) override;
  // Both injection methods end in an evaluation on this same view, and their completions report
  // its outcome.
  void injectCode(const WKWebViewInjectionSimple&, InjectionCompletion) override;
  void injectRequest(std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion) override;

  void injectBiometricsStatus(const std::string& requestId, InjectionCompletion) override;
  void injectCredential(const std::string& messageId, const CredentialPair&, InjectionCompletion) override;
  void injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable,
                                              InjectionCompletion) override;
  void injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                            const std::string& message, InjectionCompletion) override;

 private:
  // Empty until the configuration is first asked for. It is shared with callers, but it only
  // refers to the configuration of this view and does not extend the view's life.
  std::shared_ptr<ZeltoWebViewConfiguration> configurationWrapper_;
};

}  // namespace zelto
