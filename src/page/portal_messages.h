/*
 * Defines the records that PostedMessage::as can produce from a page message. It reads the type
 * field first, then calls the record's decode, and drops the record unless the type equals
 * messageType. Since decode is not virtual, the one declared nearest to the record type is the one
 * that runs.
 */
#pragma once

#include "page/posted_message.h"

/// What the portal asks of the application.
namespace zelto {

/// A message with a correlation id, which the page may post as `eventId` or as `id`.
struct WKWebViewPostedRequest : WKWebViewPostedMessage {
  std::string eventId;
  void decode(RecordDecoder& decoder) { decoder.field("eventId", eventId); }
};

struct WKWebViewPostedMessageGetBiometricsStatus : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "get_current_biometry_status";
};

struct WKWebViewPostedMessagePresaveCredentials : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "pre_save_credentials";
  std::string email;
  std::string password;
  // Hides the inherited decode, so eventId has to be read again here; left out, it would stay
  // empty without an error.
  void decode(RecordDecoder& decoder) {
    decoder.field("eventId", eventId).field("email", email).field("password", password);
  }
};

struct WKWebViewPostedMessageSaveCredentials : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "save_credentials";
  // Stays empty when the key is absent or null, so the page's silence differs from false. A value
  // of another type still fails the record.
  std::optional<bool> enableBiometrics;
  void decode(RecordDecoder& decoder) { decoder.field("eventId", eventId).field("enableBiometrics", enableBiometrics); }
};

struct WKWebViewPostedMessageTriggerBiometry : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "trigger_device_biometry";
};

struct WKWebViewPostedMessageUpdateBiometricsStatus : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "update_current_biometry_status";
  // The initial false never reaches a receiver as a default, because a message without this key
  // fails to decode.
  bool isEnabled = false;
  void decode(RecordDecoder& decoder) { decoder.field("eventId", eventId).field("isEnabled", isEnabled); }
};

struct WKWebViewPostedMessageUpdateCurrentDismissStatus : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "update_current_dismiss_status";
  bool isDismissed = false;
  void decode(RecordDecoder& decoder) { decoder.field("eventId", eventId).field("isDismissed", isDismissed); }
};

// Derives from the plain message, so it decodes without any correlation id.
struct WKWebViewPostedMessageRemoveSavedCredentials : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "remove_saved_credentials";
};

struct WKWebViewPostedMessageCheckApplePayAvailability : WKWebViewPostedRequest {
  static constexpr std::string_view messageType = "check_apple_pay_availability";
};

}  // namespace zelto
