#pragma once

#include <optional>
#include <variant>

#include "harness/scenarios/scenario.h"

namespace zelto {

namespace BiometricsTesting {

/// One prompt for each tap, judged against what the launch expects.
enum class Check { shouldPass, rejectFaceId, shouldFail, notEnrolled };

/// A login by hand, a logout and a login by biometrics, against the mock web view.
struct FullFlow {
  CredentialPair account;
};

}  // namespace BiometricsTesting

enum class BiometricsTestFlowSteps { manualLogin, logout, biometricsLogin };

class BiometricsTestInteractor final : public Scenario, public std::enable_shared_from_this<BiometricsTestInteractor> {
 public:
  BiometricsTestInteractor(bool isEnrolled, bool shouldPass, bool rejectFaceId, std::weak_ptr<ViewInteractor>);

  /// Null in a simple check.
  const BiometricsTesting::FullFlow* fullFlow() const {
    return std::get_if<BiometricsTesting::FullFlow>(&biometricsTesting_);
  }

  void testBiometrics();
  /// Begins the full flow, or takes it one step on.
  void testBiometricsFullFlow(CredentialPair account);
  void checkBiometricsTestingWebLoadFinished();
  void handleLoginReady();
  void handleLoggedIn();
  void handleBiometricsSuggested();

 private:
  void testBiometricsSimple(BiometricsTesting::Check);

  std::variant<BiometricsTesting::Check, BiometricsTesting::FullFlow> biometricsTesting_;
  std::optional<BiometricsTestFlowSteps> biometricsFlowTestStep_;
};

}  // namespace zelto
