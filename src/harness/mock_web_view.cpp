#include "harness/mock_web_view.h"

#include "platform/console.h"
#include "platform/while_alive.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using Page = ZeltoScriptMessageDelegate;
using platform::mainQueue;

void succeedLater(InjectionCompletion completion) {
  mainQueue().async([completion = std::move(completion)] { completion(std::nullopt); });
}

}  // namespace

void MockWebView::simulate(platform::MainQueue::Duration delay, PageEvent event, InjectionCompletion completion) {
  mainQueue().after(delay,
                    [this, alive = weak_from_this(), event = std::move(event), completion = std::move(completion)] {
                      if (!alive.expired()) platform::ifAlive(scriptMessageDelegate, event);
                      if (completion) completion(std::nullopt);
                    });
}

void MockWebView::scheduleEulaAppearing() {
  simulate(2s, [](Page& page) { page.eulaTransitionReceived(true); });
}

void MockWebView::injectEualAccepting() {
  simulate(1s, [](Page& page) { page.eulaTransitionReceived(false); });
}

void MockWebView::injectTestLogin(const std::string& email, const std::string& password) {
  mainQueue().after(1s, [login = CredentialPair{email, password}] { CredentialsStore::preSave(login); });
  simulate(1s, &Page::firstLoggedInReceived);
}

void MockWebView::injectBiometricsSuggestion() { simulate(1s, &Page::biometricsSuggestionReceived); }

void MockWebView::injectTestEnableBiometry(InjectionCompletion completion) {
  simulate(1s, &Page::injectBiometryEnabled, std::move(completion));
}

void MockWebView::injectBiometricsStatus(const std::string&, InjectionCompletion completion) {
  simulate(1s, &Page::biometricsStatusRecieved, std::move(completion));
}

void MockWebView::injectTestLogout(InjectionCompletion completion) {
  simulate(1s, &Page::loggedOutReceived, std::move(completion));
}

void MockWebView::injectTestBiometricsLogin(InjectionCompletion completion) {
  simulate(1s, &Page::biometricsLoginReceived, std::move(completion));
}

void MockWebView::injectCredential(const std::string& messageId, const CredentialPair& credential,
                                   InjectionCompletion completion) {
  platform::console().print("WKWebViewInjectionCredentials(id: \"" + messageId + "\", identifier: \"" +
                            credential.email + "\")");
  simulate(1s, &Page::loggedInReceived, std::move(completion));
}

void MockWebView::injectCheckApplePayAvailabilitySuccess(const std::string&, bool, InjectionCompletion completion) {
  succeedLater(std::move(completion));
}

void MockWebView::injectCheckApplePayAvailabilityError(const std::string&, const std::string&, const std::string&,
                                                       InjectionCompletion completion) {
  succeedLater(std::move(completion));
}

}  // namespace zelto
