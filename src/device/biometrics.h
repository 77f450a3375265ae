#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/local_authentication.h"

namespace zelto {

enum class BiometryAvailabilityStatus { success, noHardware, notEnrolled, noPermission };

/// The status as the page knows it.
std::string_view rawValue(BiometryAvailabilityStatus);

/// The user's choice about biometric login. The numbers are stored.
enum class BiometricsUsing {
  notAvailable = 0,
  lockedOut = 1,
  notAskedYet = 2,
  useBiometrics = 3,
  dontUseBiometrics = 4,
};

namespace Biometrics {

platform::LABiometryType biometryType();
BiometryAvailabilityStatus availabilityStatus();

/// The stored choice or, while biometrics cannot be evaluated, `notAvailable` or `lockedOut`.
BiometricsUsing biometricsUsing();
void setBiometricsUsing(BiometricsUsing);

void resetBiometryState();
/// Also forgets the choice.
void resetBiometryUsing();

/// Prompts the user, for the passcode where there is no biometry or it is locked out. The outcome feeds the choice
/// before the completion runs, which it does exactly once: before this returns, when no prompt can be shown.
void checkBiometry(bool allowPincode, const std::string& prompt, const std::function<void(bool)>& completion);

}  // namespace Biometrics

}  // namespace zelto
