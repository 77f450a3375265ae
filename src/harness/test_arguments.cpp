#include "harness/test_arguments.h"

#include "harness/argument_parsers.h"
#include "harness/keychain_self_tests.h"
#include "platform/application.h"

namespace zelto::TestArguments {
namespace {

struct Launcher {
  TestArgumentsDelegate& delegate;
  ViewInteractorTestDelegate& testDelegate;
  bool useAlternateUrl;

  void operator()(const UITestCase::LoadHtml& test) const { delegate.launchTestHtml(test.test); }
  void operator()(const UITestCase::Biometrics& test) const {
    delegate.launchTestBiometrics(test.isEnrolled, test.shouldPass, test.rejectFaceId);
  }
  void operator()(const UITestCase::BiometricsDismissModalFlow& test) const {
    delegate.launchTestBiometricsDismissModalFlow(test.credential);
  }
  void operator()(const UITestCase::BiometricConfirmModalShownWithQuillonAnnouncementFlow& test) const {
    delegate.launchTestBiometricConfirmModalShownWithQuillonAnnouncementFlow(test.credential);
  }
  void operator()(const UITestCase::BiometricsFullFlow& test) const {
    delegate.launchTestBiometricsFullFlow(test.credential.email, test.credential.password);
  }
  void operator()(const UITestCase::DecisionHandler& test) const {
    delegate.launchTestWebviewDecisionHandler(test.decisionHandler);
  }
  void operator()(const UITestCase::Eula& test) const { delegate.launchTestEula(test.eulaTest, useAlternateUrl); }
  void operator()(const UITestCase::Background& test) const {
    delegate.launchTestBackground(test.credential, useAlternateUrl);
  }
  void operator()(const UITestCase::Swipers& test) const { delegate.launchSwipersTest(test.swiper, useAlternateUrl); }
  void operator()(UITestCase::KeychainKey) const { testKeychainKey(testDelegate); }
  void operator()(UITestCase::KeychainCredential) const { testKeychainCredentials(testDelegate); }
};

}  // namespace

void checkArguments(TestArgumentsDelegate& delegate, ViewInteractorTestDelegate& testDelegate) {
  const auto info = getArgumentsTestInfo(platform::ProcessInfo::arguments());
  if (!info) return delegate.hideTestViews();
  if (const auto error = delegate.showTestViews()) return;
  std::visit(Launcher{delegate, testDelegate, info->useAlternateUrl}, info->testCase);
}

}  // namespace zelto::TestArguments
