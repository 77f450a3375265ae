#include "harness/scenarios/biometrics_test_interactor.h"

#include "device/biometrics.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using BiometricsTesting::Check;
using platform::mainQueue;
using Step = BiometricsTestFlowSteps;

Check checkFor(bool isEnrolled, bool shouldPass, bool rejectFaceId) {
  if (!isEnrolled) return Check::notEnrolled;
  if (rejectFaceId) return Check::rejectFaceId;
  return shouldPass ? Check::shouldPass : Check::shouldFail;
}

bool isExpected(Check check, bool promptPassed) {
  if (promptPassed != (check == Check::shouldPass)) return false;
  return check != Check::rejectFaceId || Biometrics::availabilityStatus() == BiometryAvailabilityStatus::noPermission;
}

}  // namespace

BiometricsTestInteractor::BiometricsTestInteractor(bool isEnrolled, bool shouldPass, bool rejectFaceId,
                                                   std::weak_ptr<ViewInteractor> viewInteractor)
    : Scenario(std::move(viewInteractor)), biometricsTesting_(checkFor(isEnrolled, shouldPass, rejectFaceId)) {}

void BiometricsTestInteractor::testBiometrics() {
  if (fullFlow()) return testBiometricsFullFlow(fullFlow()->account);
  testBiometricsSimple(std::get<Check>(biometricsTesting_));
}

void BiometricsTestInteractor::testBiometricsSimple(Check check) {
  Biometrics::checkBiometry(false, "Test biometrics", [weakSelf = weak_from_this(), check](bool passed) {
    mainQueue().async(
        weakSelf, [check, passed](BiometricsTestInteractor& self) { self.reportVerdict(isExpected(check, passed)); });
  });
}

void BiometricsTestInteractor::testBiometricsFullFlow(CredentialPair account) {
  if (!biometricsFlowTestStep_) {
    CredentialsStore::clearCredentials();
    biometricsTesting_.emplace<BiometricsTesting::FullFlow>(BiometricsTesting::FullFlow{std::move(account)});
  } else if (biometricsFlowTestStep_ == Step::manualLogin) {
    biometricsFlowTestStep_ = Step::logout;
    drive(&ViewInteractor::injectTestLogout);
  } else if (biometricsFlowTestStep_ == Step::logout) {
    biometricsFlowTestStep_ = Step::biometricsLogin;
    drive(&ViewInteractor::injectTestBiometricsLogin);
  }
}

void BiometricsTestInteractor::checkBiometricsTestingWebLoadFinished() {
  if (!fullFlow()) return;
  onPage(&ViewInteractorDelegate::injectTestWaiters);
  if (biometricsFlowTestStep_) return;
  biometricsFlowTestStep_ = Step::manualLogin;
  mainQueue().after(2s, weak_from_this(), [account = fullFlow()->account](BiometricsTestInteractor& self) {
    self.drive(&ViewInteractor::injectTestLogin, account.email, account.password);
  });
}

void BiometricsTestInteractor::handleLoginReady() {
  if (biometricsFlowTestStep_ == Step::logout) report(&ViewInteractorTestDelegate::testStep2Passed);
}

void BiometricsTestInteractor::handleLoggedIn() {
  if (biometricsFlowTestStep_ == Step::biometricsLogin) reportVerdict(true);
}

void BiometricsTestInteractor::handleBiometricsSuggested() {
  if (!fullFlow()) return;
  drive(&ViewInteractor::injectTestEnableBiometry);
  report(&ViewInteractorTestDelegate::testStep1Passed);
}

}  // namespace zelto
