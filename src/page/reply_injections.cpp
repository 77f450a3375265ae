/*
 * Renders the application's replies as scripts that dispatch a custom event carrying the reply's
 * fields. Each struct fixes its values when it is constructed, and injectedJavaScriptCode only
 * formats them. Text goes through stringLiteral by way of ScriptMember, so a quote in a password
 * cannot end the literal, while flags become bare true or false.
 */
#include "page/reply_injections.h"

#include "device/credentials_store.h"
#include "page/javascript.h"

namespace zelto {
namespace {

using platform::LABiometryType;

// Returns std::string and not const char*, for which ScriptMember's constructor is deleted.
std::string webViewBiometricsStatusValue(LABiometryType type) {
  switch (type) {
    case LABiometryType::none: return "";
    case LABiometryType::touchID: return "touch_id";
    case LABiometryType::faceID: return "face_id";
    case LABiometryType::opticID: return "optic_id";
  }
  // A type outside the listed enumerators is sent as its number in text form.
  return std::to_string(static_cast<int>(type));
}

}  // namespace

// The user's choice alone does not make isEnabled true: with useBiometrics chosen but no
// credential stored, it is false. The parameters isAvailable would need do not exist, so it keeps
// its initial true.
WKWebViewInjectionAnswerBiometricsStatus::WKWebViewInjectionAnswerBiometricsStatus(std::string id,
                                                                                   LABiometryType biometricsType,
                                                                                   BiometryAvailabilityStatus status,
                                                                                   BiometricsUsing biometricsUsing,
                                                                                   bool isUserDismissed)
    : id(std::move(id)),
      biometricsType(biometricsType),
      status(status),
      isEnabled(biometricsUsing == BiometricsUsing::useBiometrics && CredentialsStore::readCredential()),
      isUserDismissed(isUserDismissed) {}

std::string WKWebViewInjectionAnswerBiometricsStatus::injectedJavaScriptCode() const {
  return customEvent("get_current_biometry_status", {{"id", id},
                                                     {"type", webViewBiometricsStatusValue(biometricsType)},
                                                     {"status", rawValue(status)},
                                                     {"isAvailable", isAvailable},
                                                     {"isEnabled", isEnabled},
                                                     {"isUserDismissed", isUserDismissed}});
}

// The type has no field for failure, so isSuccess is a constant. An id of 7 and a password of it's
// give id: '7' and password: 'it\'s'.
std::string WKWebViewInjectionCredentials::injectedJavaScriptCode() const {
  return customEvent("get_credentials_from_biometry",
                     {{"id", id}, {"identifier", identifier}, {"password", password}, {"isSuccess", true}});
}

// Both Apple Pay replies carry the correlation id as eventId, whereas the biometrics and
// credentials replies call it id; the keys are not interchangeable.
std::string WKWebViewInjectionCheckApplePaySuccess::injectedJavaScriptCode() const {
  return customEvent("check_apple_pay_availability_success", {{"eventId", eventId}, {"isAvailable", isAvailable}});
}

std::string WKWebViewInjectionCheckApplePayError::injectedJavaScriptCode() const {
  return customEvent("check_apple_pay_availability_error",
                     {{"eventId", eventId}, {"type", type}, {"message", message}});
}

}  // namespace zelto
