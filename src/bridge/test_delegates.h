/*
 * Separates the UI-test scenarios from the view that runs and displays them. One interface starts
 * a scenario with its parameters, and the other shows its steps and its final verdict.
 * ViewInteractor holds the second one weakly, as its testDelegate.
 */
#pragma once

#include <optional>
#include <string>

#include "bridge/test_scenarios.h"
#include "device/credentials_store.h"
#include "navigation/decision_handler.h"

namespace zelto {

// The failure that showTestViews can report.
enum class TestViewsError { viewDoesNotExist };

/// Starts the scenario that the launch arguments select.
class TestArgumentsDelegate {
 public:
  virtual ~TestArgumentsDelegate() = default;

  virtual void hideTestViews() = 0;
  // An empty result means success, and a value names the failure. The attribute makes the compiler
  // warn a caller who drops the result.
  [[nodiscard]] virtual std::optional<TestViewsError> showTestViews() = 0;
  virtual void launchTestHtml(LoadHtmlTest) = 0;
  virtual void launchTestBiometrics(bool isEnrolled, bool shouldPass, bool rejectFaceId) = 0;
  virtual void launchTestBiometricsFullFlow(const std::string& email, const std::string& password) = 0;
  virtual void launchTestBiometricsDismissModalFlow(const CredentialPair&) = 0;
  virtual void launchTestBiometricConfirmModalShownWithQuillonAnnouncementFlow(const CredentialPair&) = 0;
  virtual void launchTestWebviewDecisionHandler(DecisionHandlers) = 0;
  virtual void launchTestEula(EulaTest, bool useAlternateUrl) = 0;
  virtual void launchTestBackground(const CredentialPair&, bool useAlternateUrl) = 0;
  virtual void launchSwipersTest(SwipersTest, bool useAlternateUrl) = 0;
};

/// Shows a scenario's steps and verdict to the outside runner.
class ViewInteractorTestDelegate {
 public:
  virtual ~ViewInteractorTestDelegate() = default;

  virtual void markUIAsTestFailed() = 0;
  virtual void markUIAsTestPassed() = 0;
  virtual void testStep1Passed() = 0;
  virtual void testStep1PassedPutText(const std::optional<std::string>&) = 0;
  virtual void testStep2Passed() = 0;
  virtual void testStep3Passed() = 0;

  // Turns a computed verdict into exactly one of the two calls, so that implementations supply
  // only the outcomes.
  void markUIAsTest(bool passed) { passed ? markUIAsTestPassed() : markUIAsTestFailed(); }
};

}  // namespace zelto
