/*
 * Gives the UI tests their hold on the screen. The launch methods pass a scenario to the
 * interactor, whose state then steers the web view and the start address. Most inject methods act
 * on the mock web view alone and do nothing until webViewWrapper has created it; the waiters go to
 * whichever web view is in use. Results return through the two check methods at the end.
 */
#include "app/view_controller.h"
#include "harness/mock_web_view.h"
#include "harness/page_scripts.h"
#include "harness/scenarios/decision_handler_test_interactor.h"
#include "harness/test_view.h"

namespace zelto {

// The view lives only while it is on the screen, so after this removal showTestViews reports
// viewDoesNotExist and cannot bring it back.
void ViewController::hideTestViews() { platform::ifAlive(uiTestView, &TestView::removeFromSuperview); }

std::optional<TestViewsError> ViewController::showTestViews() {
  // The lock keeps the view alive through both calls below.
  const auto testView = uiTestView.lock();
  if (!testView) return TestViewsError::viewDoesNotExist;
  testView->setHidden(false);
  testView->setup(interactor);
  return std::nullopt;
}

void ViewController::launchTestHtml(LoadHtmlTest test) { interactor->setTestHtml(test); }

void ViewController::launchTestBiometrics(bool isEnrolled, bool shouldPass, bool rejectFaceId) {
  interactor->setIsBiometrics(isEnrolled, shouldPass, rejectFaceId);
}

void ViewController::launchTestBiometricsFullFlow(const std::string& email, const std::string& password) {
  interactor->testBiometricsFullFlow(email, password);
}

void ViewController::launchTestBiometricsDismissModalFlow(const CredentialPair& credential) {
  interactor->setTestBiometricsDismissModal(credential);
}

void ViewController::launchTestBiometricConfirmModalShownWithQuillonAnnouncementFlow(const CredentialPair& credential) {
  interactor->setTestBiometricConfirmModalShownWithQuillonAnnouncement(credential);
}

void ViewController::launchTestWebviewDecisionHandler(DecisionHandlers test) {
  interactor->setTestDecisionHandler(test);
}

void ViewController::launchTestEula(EulaTest test, bool useAlternateUrl) {
  // A scenario with an alternate address has to be chosen before initWebView runs, because
  // startUrl is read there.
  interactor->setTestEula(test, useAlternateUrl);
}

void ViewController::launchTestBackground(const CredentialPair& credential, bool useAlternateUrl) {
  interactor->setTestBackground(credential, useAlternateUrl);
}

void ViewController::launchSwipersTest(SwipersTest swiper, bool useAlternateUrl) {
  interactor->setSwipersTest(swiper, useAlternateUrl);
}

// Each waiter is injected separately with its own failure printer, so the label tells which one
// failed: a failing first waiter prints a line that starts with "Inject «login ready» failed: ".
void ViewController::injectTestWaiters() {
  const auto inject = [this](const std::string& label, const WKWebViewInjectionSimple& waiter) {
    // The waiter is a temporary that ends with the calling statement, so nothing may keep a
    // reference to it for later.
    injectCode(waiter, printingFailure("Inject «" + label + "» failed: "));
  };
  inject("login ready", WKWebViewInjectionWaitLoginReady());
  inject("logged in", WKWebViewInjectionWaitLoggedIn());
  inject("biometrics suggested", WKWebViewInjectionWaitBiometricsSuggestion());
  inject("eula appeared", WKWebViewInjectionWaitEulaAppearing());
  inject("eula disappeared", WKWebViewInjectionWaitEulaDisappearing());
  inject("logged out", WKWebViewInjectionWaitLoggedOutBanner());
  inject("swiper appeared", WKWebViewInjectionWaitSwiper());
  inject("biometry dismiss button appeared", WKWebViewInjectionWaitDismissBiometryButton());
  inject("Quillon announcement appeared", WKWebViewInjectionWaitQuillonAnnouncement());
}

double ViewController::deviceScreenHeight() { return view().screenHeight(); }

void ViewController::injectTestEulaAccepting() {
  // The mock exists only once a biometrics full flow has asked for a web view. In other scenarios
  // this has no effect.
  if (mockWebView_) mockWebView_->injectEualAccepting();
}

void ViewController::injectTestLogin(const std::string& email, const std::string& password) {
  if (mockWebView_) mockWebView_->injectTestLogin(email, password);
}

void ViewController::injectBiometricsSuggestion() {
  if (mockWebView_) mockWebView_->injectBiometricsSuggestion();
}

void ViewController::injectTestLogout(InjectionCompletion completion) {
  // Without the mock the completion is dropped uncalled, so a caller must not wait for it outside
  // the full flow. The next two methods behave the same way.
  if (mockWebView_) mockWebView_->injectTestLogout(std::move(completion));
}

void ViewController::injectTestEnableBiometry(InjectionCompletion completion) {
  if (mockWebView_) mockWebView_->injectTestEnableBiometry(std::move(completion));
}

void ViewController::injectTestBiometricsLogin(InjectionCompletion completion) {
  if (mockWebView_) mockWebView_->injectTestBiometricsLogin(std::move(completion));
}

// Used where a load failed or a handler cancelled it, so no address is passed. A finished load
// goes to the interactor directly, with its address.
void ViewController::webViewCheckTest(bool wasLoaded) { interactor->webViewCheckTest(std::nullopt, wasLoaded); }

void ViewController::checkTestDecisionHandler(WKNavigationActionPolicy decision) {
  const auto& test = interactor->decisionHandlerTestInteractor;
  // Other scenarios are not judged by the policy, so their decisions pass without a mark.
  if (!test || test->testDecisionHandler != DecisionHandlers::customScheme) return;
  // For a custom scheme, cancel is the expected outcome: it marks the test with true, and any
  // other policy marks it with false.
  platform::ifAlive(interactor->testDelegate, &ViewInteractorTestDelegate::markUIAsTest,
                    decision == WKNavigationActionPolicy::cancel);
}

}  // namespace zelto
