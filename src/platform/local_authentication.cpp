/*
 * Translates between LAError codes and the general Error, and passes a context's questions to the
 * current authenticator. Codes travel as plain integers under one domain, which is how they are
 * recognised on the way back.
 */
#include "platform/local_authentication.h"

#include <utility>

namespace platform {
namespace {

constexpr const char* errorDomain = "LAErrorDomain";

const char* describe(LAError code) {
  switch (code) {
    case LAError::authenticationFailed: return "There were too many failed attempts.";
    case LAError::userCancel: return "Canceled by the user.";
    case LAError::userFallback: return "The user chose the password.";
    case LAError::systemCancel: return "Canceled by the system.";
    case LAError::biometryNotAvailable: return "There is no fingerprint reader.";
    case LAError::biometryNotEnrolled: return "No finger is enrolled.";
    case LAError::biometryLockout: return "The fingerprint reader is locked until the password is given.";
    case LAError::notInteractive: return "The fingerprint reader may not be used.";
    default: return "Authentication is not possible.";
  }
}

}  // namespace

// The success flag keeps its default of false; userCancel becomes an error with code -2.
LAResult LAResult::failed(LAError code) {
  return {.error = Error{errorDomain, static_cast<int>(code), describe(code)}};
}

std::optional<LAError> LAResult::code() const {
  // The number alone proves nothing, as another domain may use -2 as well; in this one it turns
  // back into userCancel.
  if (!error || error->domain != errorDomain) return std::nullopt;
  return static_cast<LAError>(error->code);
}

LAResult LAContext::canEvaluateBiometrics() {
  const auto biometry = authenticator().biometry();
  // Stored even when the check fails, so biometryType() then still gives the type that was
  // reported.
  biometryType_ = biometry.type;
  return biometry.canEvaluate;
}

void LAContext::evaluatePolicy(LAPolicy policy, const std::string& reason, Authenticator::Completion completion) {
  authenticator().evaluatePolicy(policy, reason, std::move(completion));
}

}  // namespace platform
