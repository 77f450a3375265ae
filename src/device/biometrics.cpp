#include "device/biometrics.h"

#include <utility>

#include "platform/console.h"
#include "platform/user_defaults.h"

namespace zelto {

std::string_view rawValue(BiometryAvailabilityStatus status) {
  switch (status) {
    case BiometryAvailabilityStatus::success: return "success";
    case BiometryAvailabilityStatus::noHardware: return "no_hardware";
    case BiometryAvailabilityStatus::notEnrolled: return "not_enrolled";
    case BiometryAvailabilityStatus::noPermission: return "no_permission";
  }
  return {};
}

namespace Biometrics {
namespace {

using platform::console;
using platform::LABiometryType;
using platform::LAError;
using platform::LAPolicy;
using platform::LAResult;
using Status = BiometryAvailabilityStatus;
using Completion = std::function<void(bool)>;

constexpr const char* biometricsUsingKey = "BiometricsUsing";

platform::LAContext context;
std::optional<BiometricsUsing> biometricsUsingLoaded;

std::string number(auto enumerator) { return std::to_string(static_cast<int>(enumerator)); }

const char* printedName(LAError code) {
  switch (code) {
    case LAError::authenticationFailed: return "authenticationFailed";
    case LAError::userCancel: return "userCancel";
    case LAError::userFallback: return "userFallback";
    case LAError::systemCancel: return "systemCancel";
    case LAError::passcodeNotSet: return "passcodeNotSet";
    case LAError::biometryNotAvailable: return "touchIDNotAvailable";
    case LAError::biometryNotEnrolled: return "touchIDNotEnrolled";
    case LAError::biometryLockout: return "touchIDLockout";
    case LAError::appCancel: return "appCancel";
    case LAError::invalidContext: return "invalidContext";
    case LAError::companionNotAvailable: return "companionNotAvailable";
    case LAError::notInteractive: return "notInteractive";
  }
  return "???";
}

Status touchIDStatus(const LAResult& check) {
  if (!check.code()) return check.success ? Status::success : Status::noHardware;
  switch (*check.code()) {
    case LAError::notInteractive: return Status::noPermission;
    // The passcode stands in for a reader that is locked out.
    case LAError::biometryLockout: return Status::success;
    case LAError::biometryNotEnrolled: return Status::notEnrolled;
    default: return Status::noHardware;
  }
}

Status faceIDStatus(const LAResult& check) {
  if (check.success) return Status::success;
  // The hardware is there, so "not available" means that the user has denied it to us.
  return check.code() == LAError::biometryNotAvailable ? Status::noPermission : Status::noHardware;
}

BiometricsUsing storedChoice() {
  using enum BiometricsUsing;
  const auto stored = platform::UserDefaults::standard().value<std::int64_t>(biometricsUsingKey);
  for (const auto choice : {lockedOut, useBiometrics, dontUseBiometrics}) {
    if (stored == static_cast<std::int64_t>(choice)) return choice;
  }
  return notAskedYet;
}

void failedCompletion(const Completion& completion) {
  using enum BiometricsUsing;
  const auto choice = biometricsUsing();
  if (choice == notAvailable || choice == notAskedYet) setBiometricsUsing(dontUseBiometrics);
  completion(false);
}

void handleReply(const LAResult& reply, const std::string& prompt, const Completion& completion) {
  if (const auto code = reply.code()) {
    console().print(reply.error->domain + ' ' + number(*code) + ": " + reply.error->description);
    console().print(printedName(*code));
    if (code != LAError::userFallback) return failedCompletion(completion);
    resetBiometryState();
    checkBiometry(true, prompt, completion);
  } else if (reply.success) {
    console().print("yes");
    setBiometricsUsing(BiometricsUsing::useBiometrics);
    completion(true);
  } else {
    console().print("No error but not success");
    failedCompletion(completion);
  }
}

void evaluateBiometry(bool allowPincode, const std::string& prompt, const Completion& completion) {
  const auto policy =
      allowPincode ? LAPolicy::deviceOwnerAuthentication : LAPolicy::deviceOwnerAuthenticationWithBiometrics;
  context.evaluatePolicy(policy, prompt, [=](const LAResult& reply) { handleReply(reply, prompt, completion); });
}

}  // namespace

LABiometryType biometryType() {
  context.canEvaluateBiometrics();
  return context.biometryType();
}

Status availabilityStatus() {
  const LAResult check = context.canEvaluateBiometrics();
  switch (context.biometryType()) {
    case LABiometryType::none:
    case LABiometryType::opticID: return Status::noHardware;
    case LABiometryType::touchID: return touchIDStatus(check);
    case LABiometryType::faceID: return faceIDStatus(context.canEvaluateBiometrics());
  }
  const std::string type = number(context.biometryType());
  console().print("Unknown biometry type: LABiometryType(" + type + ") (raw value = " + type);
  return Status::noHardware;
}

BiometricsUsing biometricsUsing() {
  const LAResult check = context.canEvaluateBiometrics();
  if (check.success) {
    if (!biometricsUsingLoaded) biometricsUsingLoaded = storedChoice();
    return *biometricsUsingLoaded;
  }
  console().print("Biometrics not available: " + (check.error ? check.error->description : "no error"));
  if (check.code()) console().print(number(*check.code()));
  return check.code() == LAError::biometryLockout ? BiometricsUsing::lockedOut : BiometricsUsing::notAvailable;
}

void setBiometricsUsing(BiometricsUsing choice) {
  biometricsUsingLoaded = choice;
  platform::UserDefaults::standard().setValue(biometricsUsingKey, static_cast<std::int64_t>(choice));
}

void resetBiometryState() { context = {}; }

void resetBiometryUsing() {
  resetBiometryState();
  setBiometricsUsing(BiometricsUsing::notAskedYet);
}

void checkBiometry(bool allowPincode, const std::string& prompt, const Completion& completion) {
  const LAResult check = context.canEvaluateBiometrics();
  if (check.success && context.biometryType() != LABiometryType::none) {
    return evaluateBiometry(allowPincode, prompt, completion);
  }
  if (!check.code()) {
    console().print(check.error ? check.error->description : "");
    return failedCompletion(completion);
  }
  switch (*check.code()) {
    case LAError::biometryLockout:
    case LAError::biometryNotAvailable:
    case LAError::userFallback: return evaluateBiometry(true, prompt, completion);
    case LAError::notInteractive:
    case LAError::invalidContext:
    case LAError::appCancel:
    case LAError::biometryNotEnrolled:
    case LAError::passcodeNotSet:
    case LAError::systemCancel:
    case LAError::userCancel:
    case LAError::authenticationFailed:
      console().print("Unhandled LA error: " + check.error->description + " (code=" + number(*check.code()));
      break;
    default: break;
  }
  failedCompletion(completion);
}

}  // namespace Biometrics
}  // namespace zelto
