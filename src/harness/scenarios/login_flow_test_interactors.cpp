#include "harness/scenarios/login_flow_test_interactors.h"

namespace zelto {

void LoginFlowScenario::handleEulaAppearedMessage(bool eulaExists) {
  if (eulaExists) {
    drive(&ViewInteractor::acceptEula);
  } else if (hasAcceptedEula()) {
    drive(&ViewInteractor::injectTestLogin, testCredential_.email, testCredential_.password);
  }
}

void LoginFlowScenario::handleLoggedIn() { report(&ViewInteractorTestDelegate::testStep1Passed); }

void InactivitiesTestInteractor::handleLoggedIn() {
  LoginFlowScenario::handleLoggedIn();
  testBackgroundCheckLogOut_ = true;
}

void InactivitiesTestInteractor::handleLoggedOutBanner() {
  if (testBackgroundCheckLogOut_) reportVerdict(true);
}

void DismissingScenario::handleDismissBiometryButtonAppeared() {
  drive(&ViewInteractor::injectDismissBiometryButtonClick);
  report(&ViewInteractorTestDelegate::testStep2Passed);
}

void BiometricsDismissModalTestInteractor::handleDismissBiometryButtonClicked() {
  drive(&ViewInteractor::injectPlatformNavClickAndDashboardReturnAction);
}

void BiometricsDismissModalTestInteractor::handlePlatformRedirectCompleted() {
  drive(&ViewInteractor::injectCheckBiometryModalVisibility);
}

void BiometricsDismissModalTestInteractor::handleCheckBiometryModalVisibility(bool isVisible) {
  if (!isVisible) report(&ViewInteractorTestDelegate::testStep3Passed);
}

void BiometricConfirmModalShownWithQuillonAnnouncementTestInteractor::handleQuillonAnnouncementAppeared() {
  report(&ViewInteractorTestDelegate::testStep3Passed);
}

}  // namespace zelto
