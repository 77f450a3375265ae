#pragma once

#include <string>

#include "device/biometrics.h"
#include "page/injection.h"

/// The application's answers to the portal. Each is a custom event on `window`.
namespace zelto {

struct WKWebViewInjectionAnswerBiometricsStatus final : WKWebViewInjectionSimple {
  /// Reads the keychain when, and only when, the user's choice is to use biometrics.
  WKWebViewInjectionAnswerBiometricsStatus(std::string id, platform::LABiometryType, BiometryAvailabilityStatus,
                                           BiometricsUsing, bool isUserDismissed);
  std::string injectedJavaScriptCode() const override;

  /// Empty for an update that answers no particular request.
  const std::string id;
  const platform::LABiometryType biometricsType;
  const BiometryAvailabilityStatus status;
  const bool isAvailable = true;
  const bool isEnabled;
  const bool isUserDismissed;
};

struct WKWebViewInjectionCredentials final : WKWebViewInjectionSimple {
  WKWebViewInjectionCredentials(std::string id, std::string identifier, std::string password)
      : id(std::move(id)), identifier(std::move(identifier)), password(std::move(password)) {}
  std::string injectedJavaScriptCode() const override;

  const std::string id, identifier, password;
};

struct WKWebViewInjectionCheckApplePaySuccess final : WKWebViewInjectionSimple {
  WKWebViewInjectionCheckApplePaySuccess(std::string eventId, bool isAvailable)
      : eventId(std::move(eventId)), isAvailable(isAvailable) {}
  std::string injectedJavaScriptCode() const override;

  const std::string eventId;
  const bool isAvailable;
};

struct WKWebViewInjectionCheckApplePayError final : WKWebViewInjectionSimple {
  WKWebViewInjectionCheckApplePayError(std::string eventId, std::string type, std::string message)
      : eventId(std::move(eventId)), type(std::move(type)), message(std::move(message)) {}
  std::string injectedJavaScriptCode() const override;

  const std::string eventId, type, message;
};

}  // namespace zelto
