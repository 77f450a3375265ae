#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/error.h"

namespace platform {

enum class LAPolicy { deviceOwnerAuthenticationWithBiometrics = 1, deviceOwnerAuthentication = 2 };

enum class LABiometryType { none = 0, touchID = 1, faceID = 2, opticID = 4 };

enum class LAError {
  authenticationFailed = -1,
  userCancel = -2,
  userFallback = -3,
  systemCancel = -4,
  passcodeNotSet = -5,
  biometryNotAvailable = -6,
  biometryNotEnrolled = -7,
  biometryLockout = -8,
  appCancel = -9,
  invalidContext = -10,
  companionNotAvailable = -11,
  notInteractive = -1004,
};

/// The answer to a policy check or to a prompt.
struct LAResult {
  bool success = false;
  std::optional<Error> error;

  static LAResult passed() { return {.success = true}; }
  static LAResult failed(LAError);

  /// No value without an error, and for an error of another domain.
  std::optional<LAError> code() const;
};

/// Finds out whether the person at the device is its owner.
class Authenticator {
 public:
  struct Biometry {
    LABiometryType type;
    LAResult canEvaluate;
  };
  using Completion = std::function<void(const LAResult&)>;

  virtual ~Authenticator() = default;

  virtual Biometry biometry() = 0;
  /// Shows a prompt. The completion runs once, later, on the main thread.
  virtual void evaluatePolicy(LAPolicy, const std::string& reason, Completion) = 0;
};

Authenticator& authenticator();

/// A context never remembers a passed prompt: each evaluation asks the user again.
class LAContext {
 public:
  /// Whether the biometrics-only policy can be evaluated.
  LAResult canEvaluateBiometrics();
  /// As of the last check.
  LABiometryType biometryType() const { return biometryType_; }
  void evaluatePolicy(LAPolicy, const std::string& reason, Authenticator::Completion);

 private:
  LABiometryType biometryType_ = LABiometryType::none;
};

}  // namespace platform
