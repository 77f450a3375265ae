#pragma once

#include <memory>
#include <string>

#include "bridge/test_delegates.h"
#include "page/injection.h"
#include "platform/web_view.h"

namespace zelto {

/// How the bridge and the harness reach the portal's page. It is always the main web view's, never the overlay's.
class ViewInteractorDelegate : public TestArgumentsDelegate {
 public:
  virtual void injectCode(const WKWebViewInjectionSimple&, InjectionCompletion) = 0;
  virtual void injectRequest(std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion) = 0;
  virtual void evaluate(const std::string& javascript, platform::EvaluationCompletion) = 0;
  virtual bool webViewIsAvailable() = 0;
  virtual void webViewLoadRequest(const platform::URL&) = 0;
  virtual void webViewLoadHtmlString(std::string html) = 0;

  virtual void injectBiometricsStatus(const std::string& requestId, InjectionCompletion) = 0;
  virtual void injectCredential(const std::string& messageId, const CredentialPair&, InjectionCompletion) = 0;
  virtual void injectApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable, InjectionCompletion) = 0;
  virtual void injectApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                               const std::string& message, InjectionCompletion) = 0;

  virtual void injectTestWaiters() = 0;
  /// Not a number while the view is on no screen.
  virtual double deviceScreenHeight() = 0;

  /// Steps of the mock web view. Without it they do nothing, and call no completion.
  virtual void injectTestEulaAccepting() = 0;
  virtual void injectTestLogin(const std::string& email, const std::string& password) = 0;
  virtual void injectBiometricsSuggestion() = 0;
  virtual void injectTestLogout(InjectionCompletion) = 0;
  virtual void injectTestEnableBiometry(InjectionCompletion) = 0;
  virtual void injectTestBiometricsLogin(InjectionCompletion) = 0;
};

}  // namespace zelto
