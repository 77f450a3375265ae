// The dispatcher's part in the UI tests: it hands the page's reports to the scenario that runs.

#include "bridge/post_message_handlers.h"
#include "harness/scenarios/biometrics_test_interactor.h"
#include "harness/scenarios/eula_test_interactor.h"
#include "harness/scenarios/local_html_test_interactor.h"
#include "harness/scenarios/login_flow_test_interactors.h"
#include "harness/scenarios/swipers_test_interactor.h"

namespace zelto {
namespace {

constexpr auto biometrics = &TestRun::biometricsTestInteractor;
constexpr auto inactivities = &TestRun::inactivitiesTestInteractor;
constexpr auto dismissModal = &TestRun::biometricsDismissModalTestInteractor;
constexpr auto announcement = &TestRun::biometricConfirmModalShownWithQuillonAnnouncementTestInteractor;
constexpr auto eula = &TestRun::eulaTestInteractor;
constexpr auto swipers = &TestRun::swipersTestInteractor;
constexpr auto localPage = &TestRun::localHtmlTestInteractor;

/// Calls `tell` with each of the scenarios that exists, in the order given.
void route(const std::weak_ptr<PostMessageHandlersDelegate>& owner, const auto& tell, auto... scenarios) {
  const auto run = owner.lock();
  if (!run) return;
  const auto visit = [&](const auto& scenario) {
    if (scenario) std::invoke(tell, *scenario);
  };
  (visit((*run).*scenarios), ...);
}

}  // namespace

void PostMessageHandlers::loginReady() { route(delegate_, &BiometricsTestInteractor::handleLoginReady, biometrics); }

void PostMessageHandlers::loggedIn() {
  const auto tell = [](auto& scenario) { scenario.handleLoggedIn(); };
  route(delegate_, tell, biometrics, inactivities, dismissModal, announcement);
}

void PostMessageHandlers::biometricsSuggested() {
  route(delegate_, &BiometricsTestInteractor::handleBiometricsSuggested, biometrics);
}

void PostMessageHandlers::handleEulaTransition(bool appeared) {
  const auto tell = [appeared](auto& scenario) { scenario.handleEulaAppearedMessage(appeared); };
  route(delegate_, tell, eula, inactivities, swipers, dismissModal, announcement);
}

void PostMessageHandlers::handleLoggedOutBanner(const WKWebViewPostedMessageLoggedOutBannerAppeared&) {
  route(delegate_, &InactivitiesTestInteractor::handleLoggedOutBanner, inactivities);
}

void PostMessageHandlers::handlePreviewPlatformsSwiperAppeared(const WKWebViewPostedMessageSwiperAppeared&) {
  route(delegate_, &SwipersTestInteractor::handlePreviewPlatformsSwiperAppeared, swipers);
}

void PostMessageHandlers::handleBiometryDismissButtonAppeared(
    const WKWebViewPostedMessageDismissBiometryModalButtonAppeared&) {
  route(delegate_, &DismissingScenario::handleDismissBiometryButtonAppeared, dismissModal, announcement);
}

void PostMessageHandlers::handleBiometryDismissButtonClicked(
    const WKWebViewPostedMessageDismissBiometryModalButtonClicked&) {
  route(delegate_, &BiometricsDismissModalTestInteractor::handleDismissBiometryButtonClicked, dismissModal);
}

void PostMessageHandlers::handlePlatformRedirectCompleted(const WKWebViewPostedMessagePlatformRedirectCompleted&) {
  route(delegate_, &BiometricsDismissModalTestInteractor::handlePlatformRedirectCompleted, dismissModal);
}

void PostMessageHandlers::handleCheckBiometryModalVisibility(
    const WKWebViewPostedMessageCheckBiometryModalVisibility& check) {
  const auto tell = [&](auto& scenario) { scenario.handleCheckBiometryModalVisibility(check.isVisible); };
  route(delegate_, tell, dismissModal);
}

void PostMessageHandlers::handleQuillonAnnouncementAppeared(const WKWebViewPostedMessageQuillonAnnouncementAppeared&) {
  const auto tell = [](auto& scenario) { scenario.handleQuillonAnnouncementAppeared(); };
  route(delegate_, tell, announcement);
}

void PostMessageHandlers::handlePostedTestMessage(const WKWebViewPostedMessageTest& test) {
  const std::vector<std::string> expected{"aa", "bb", "cc"};
  if (test.digit == 5 && test.messages == expected) testPassedIfHtmlIs(LoadHtmlTest::postMessage);
}

void PostMessageHandlers::announceToLocalPageTest(const platform::WKScriptMessage& message) {
  const auto tell = [&](auto& scenario) { scenario.messageWillBeHandled(message); };
  route(delegate_, tell, localPage);
}

void PostMessageHandlers::testFinishedIfHtmlIs(LoadHtmlTest test, bool passed) {
  const auto tell = [=](auto& scenario) { scenario.testFinished(passed, test); };
  route(delegate_, tell, localPage);
}

bool PostMessageHandlers::isLocalPageTestRunning() const {
  const auto run = delegate_.lock();
  return run && run->localHtmlTestInteractor;
}

}  // namespace zelto
