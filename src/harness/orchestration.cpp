// The main interactor's part in the UI tests: it makes the scenario, feeds it loads and taps, and acts for it.

#include "bridge/view_interactor.h"
#include "harness/page_scripts.h"
#include "harness/scenarios/biometrics_test_interactor.h"
#include "harness/scenarios/decision_handler_test_interactor.h"
#include "harness/scenarios/eula_test_interactor.h"
#include "harness/scenarios/local_html_test_interactor.h"
#include "harness/scenarios/login_flow_test_interactors.h"
#include "harness/scenarios/swipers_test_interactor.h"

namespace zelto {

using platform::Error;
using platform::ifAlive;
using platform::whileAlive;
using Page = ViewInteractorDelegate;

void ViewInteractor::setTestHtml(LoadHtmlTest test) {
  localHtmlTestInteractor = std::make_shared<LocalHtmlTestInteractor>(weak_from_this(), test);
}

void ViewInteractor::setTestHtml(std::optional<LoadHtmlTest> test, std::string email, std::string password) {
  if (test) setTestHtml(*test);
  testEmail = std::move(email);
  testPassword = std::move(password);
}

void ViewInteractor::setTestDecisionHandler(DecisionHandlers test) {
  decisionHandlerTestInteractor = std::make_shared<DecisionHandlerTestInteractor>(weak_from_this(), test);
}

void ViewInteractor::setTestEula(EulaTest test, bool useAlternateUrl) {
  eulaTestInteractor = std::make_shared<EulaTestInteractor>(weak_from_this(), test);
  useAlternateTestUrl = useAlternateUrl;
}

void ViewInteractor::setTestBackground(const CredentialPair& credential, bool useAlternateUrl) {
  inactivitiesTestInteractor = std::make_shared<InactivitiesTestInteractor>(weak_from_this(), credential);
  useAlternateTestUrl = useAlternateUrl;
}

void ViewInteractor::setTestBiometricsDismissModal(const CredentialPair& credential) {
  biometricsDismissModalTestInteractor =
      std::make_shared<BiometricsDismissModalTestInteractor>(weak_from_this(), credential);
}

void ViewInteractor::setTestBiometricConfirmModalShownWithQuillonAnnouncement(const CredentialPair& credential) {
  biometricConfirmModalShownWithQuillonAnnouncementTestInteractor =
      std::make_shared<BiometricConfirmModalShownWithQuillonAnnouncementTestInteractor>(weak_from_this(), credential);
}

void ViewInteractor::setSwipersTest(SwipersTest swiper, bool useAlternateUrl) {
  swipersTestInteractor = std::make_shared<SwipersTestInteractor>(weak_from_this(), swiper);
  useAlternateTestUrl = useAlternateUrl;
}

void ViewInteractor::setIsBiometrics(bool isEnrolled, bool shouldPass, bool rejectFaceId) {
  biometricsTestInteractor =
      std::make_shared<BiometricsTestInteractor>(isEnrolled, shouldPass, rejectFaceId, weak_from_this());
}

void ViewInteractor::testBiometricsFullFlow(const std::string& email, const std::string& password) {
  setIsBiometrics(true, true, false);
  biometricsTestInteractor->testBiometricsFullFlow({email, password});
}

void ViewInteractor::webViewCheckTest(const std::optional<platform::URL>& url, bool wasLoaded) {
  if (inactivitiesTestInteractor || eulaTestInteractor || swipersTestInteractor ||
      biometricsDismissModalTestInteractor || biometricConfirmModalShownWithQuillonAnnouncementTestInteractor) {
    ifAlive(delegate, &Page::injectTestWaiters);
  }
  if (decisionHandlerTestInteractor) decisionHandlerTestInteractor->webViewTestDecisionHandler(url, wasLoaded);
  if (localHtmlTestInteractor) localHtmlTestInteractor->webViewTestCustomHtml(url, wasLoaded);
  if (biometricsTestInteractor) biometricsTestInteractor->checkBiometricsTestingWebLoadFinished();
}

void ViewInteractor::doUITest() {
  ++testTapsCount;
  if (biometricsTestInteractor) biometricsTestInteractor->testBiometrics();
  if (decisionHandlerTestInteractor) decisionHandlerTestInteractor->testWebViewDecisionHandler();
  if (eulaTestInteractor) eulaTestInteractor->testEulaBehavior();
  if (swipersTestInteractor) swipersTestInteractor->testSwipers();
  if (localHtmlTestInteractor) localHtmlTestInteractor->testWebViewInteractor();
}

void ViewInteractor::acceptEula() {
  if (std::exchange(testEulaAccepted, true)) return;
  const auto clickAccept = [weakSelf = weak_from_this()](const std::optional<Error>& error) {
    if (error) return printingFailure()(error);
    ifAlive(weakSelf, [](ViewInteractor& self) {
      ifAlive(self.delegate, &Page::injectCode, WKWebViewInjectionTestAcceptEula(), self.printingAndFailingTest());
    });
  };
  ifAlive(delegate, &Page::injectCode, WKWebViewInjectionWaitEulaDisappearing(), clickAccept);
}

void ViewInteractor::injectTestLogin(const std::string& email, const std::string& password) {
  injectOrFailTest(WKWebViewInjectionTestLogin(email, password));
}

void ViewInteractor::injectDismissBiometryButtonClick() {
  injectOrFailTest(WKWebViewInjectionDismissBiometryButtonClick());
}

void ViewInteractor::injectPlatformNavClickAndDashboardReturnAction() {
  injectOrFailTest(WKWebViewInjectionPlatformNavClickAndDashboardReturn());
}

void ViewInteractor::injectCheckBiometryModalVisibility() {
  injectOrFailTest(WKWebViewInjectionCheckBiometryModalVisibility());
}

void ViewInteractor::injectTestEnableBiometry() {
  ifAlive(delegate, &Page::injectTestEnableBiometry, printingAndFailingTest());
}
void ViewInteractor::injectTestLogout() { ifAlive(delegate, &Page::injectTestLogout, printingAndFailingTest()); }
void ViewInteractor::injectTestBiometricsLogin() {
  ifAlive(delegate, &Page::injectTestBiometricsLogin, printingAndFailingTest());
}

void ViewInteractor::advanceFullFlowPastEula(bool appeared) {
  const auto* flow = biometricsTestInteractor ? biometricsTestInteractor->fullFlow() : nullptr;
  if (!flow) return;
  if (appeared) {
    ifAlive(delegate, &Page::injectTestEulaAccepting);
  } else {
    ifAlive(delegate, &Page::injectTestLogin, flow->account.email, flow->account.password);
  }
}

void ViewInteractor::advanceFullFlowPastFirstLogin() {
  if (!biometricsTestInteractor) return;
  ifAlive(delegate, &Page::injectBiometricsSuggestion);
  biometricsTestInteractor->checkBiometricsTestingWebLoadFinished();
}

void ViewInteractor::judgeStatusAnswer(bool wasDelivered) {
  if (localHtmlTestInteractor) {
    localHtmlTestInteractor->testFinished(wasDelivered, LoadHtmlTest::postMessageGetBiometricsStatus);
  }
}

void ViewInteractor::injectOrFailTest(const WKWebViewInjectionSimple& script) {
  ifAlive(delegate, &Page::injectCode, script, failingTest());
}

InjectionCompletion ViewInteractor::failingTest() {
  return whileAlive(weak_from_this(), [](ViewInteractor& self, const std::optional<Error>& error) {
    if (error) ifAlive(self.testDelegate, &ViewInteractorTestDelegate::markUIAsTestFailed);
  });
}

InjectionCompletion ViewInteractor::printingAndFailingTest() {
  return [failTest = failingTest()](const std::optional<Error>& error) {
    printingFailure()(error);
    failTest(error);
  };
}

}  // namespace zelto
