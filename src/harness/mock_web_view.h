#pragma once

#include <functional>
#include <memory>

#include "webview/zelto_web_view_delegate.h"

namespace zelto {

/// A configuration in which the web view's set-up finds nothing to configure.
class MockWebViewConfiguration final : public ZeltoWebViewConfigurationDelegate {
 public:
  ZeltoUserContentControllerDelegate* zeltoUserContentController() override { return nullptr; }
  ZeltoWebPreferencesDelegate* zeltoPreferences() override { return nullptr; }
  bool& limitsNavigationsToAppBoundDomains() override { return limitsNavigations_; }
  bool& allowsInlineMediaPlayback() override { return allowsInlineMediaPlayback_; }
  std::optional<std::string>& applicationNameForUserAgent() override { return applicationName_; }

 private:
  bool limitsNavigations_ = false;
  bool allowsInlineMediaPlayback_ = false;
  std::optional<std::string> applicationName_;
};

/// Plays the portal in the biometrics full flow, so that the real keychain and prompt can be tested without a server.
/// It loads nothing and runs no script; where the portal would react, it reports that event a second later.
class MockWebView final : public platform::UIView, public ZeltoWebViewDelegate {
 public:
  std::optional<std::string> customUserAgent;
  bool isInspectable = false;

  UIView& view() override { return *this; }
  std::shared_ptr<ZeltoWebViewConfigurationDelegate> zeltoConfiguration() override {
    return std::make_shared<MockWebViewConfiguration>();
  }
  void setZeltoNavigationDelegate(std::weak_ptr<ZeltoWebNavigationDelegate>) override {}
  void setZeltoUiDelegate(std::weak_ptr<ZeltoWebUIDelegate>) override {}
  void setCustomUserAgent(const std::optional<std::string>& agent) override { customUserAgent = agent; }
  void setInspectable(bool inspectable) override { isInspectable = inspectable; }

  bool isLoading() const override { return false; }
  double estimatedProgress() const override { return 0; }
  void load(const platform::URL&) override {}
  void loadHTMLString(std::string) override {}
  void reload() override {}
  void evaluateJavaScript(const std::string&, platform::EvaluationCompletion) override {}
  void injectCode(const WKWebViewInjectionSimple&, InjectionCompletion) override {}
  void injectRequest(std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion) override {}

  void injectBiometricsStatus(const std::string& requestId, InjectionCompletion) override;
  void injectCredential(const std::string& messageId, const CredentialPair&, InjectionCompletion) override;
  void injectCheckApplePayAvailabilitySuccess(const std::string&, bool, InjectionCompletion) override;
  void injectCheckApplePayAvailabilityError(const std::string&, const std::string&, const std::string&,
                                            InjectionCompletion) override;

  void scheduleEulaAppearing();
  void injectEualAccepting();
  void injectTestLogin(const std::string& email, const std::string& password);
  void injectBiometricsSuggestion();
  void injectTestEnableBiometry(InjectionCompletion);
  void injectTestLogout(InjectionCompletion);
  void injectTestBiometricsLogin(InjectionCompletion);

 private:
  using PageEvent = std::function<void(ZeltoScriptMessageDelegate&)>;

  void simulate(platform::MainQueue::Duration delay, PageEvent, InjectionCompletion = {});
};

}  // namespace zelto
