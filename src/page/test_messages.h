/*
 * Gives each event a type of its own, tied to the name in its messageType. Events that carry data
 * also have members and a decode, which hands a RecordDecoder the key of each field together with
 * the member to fill. The events without data declare no decode of their own, since their name is
 * the whole message.
 */
#pragma once

#include "page/posted_message.h"

/// What the UI-test harness's own scripts and its local page report. Outside a test run these change nothing.
namespace zelto {

struct WKWebViewPostedMessageTest : WKWebViewPostedMessage {
  // The name a sender has to use. It is written out rather than derived from the type's name, so
  // renaming the type leaves it as it is.
  static constexpr std::string_view messageType = "post_message_test";
  std::vector<std::string> messages;
  std::int64_t digit = 0;
  // The keys are spelled separately from the members, so renaming a member does not change what a
  // sender must write.
  void decode(RecordDecoder& decoder) { decoder.field("messages", messages).field("digit", digit); }
};

struct WKWebViewPostedMessageLoginPageReady : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "login_page_ready_event";
};

struct WKWebViewPostedMessageLoggedIn : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "logged_in_event";
};

struct WKWebViewPostedMessageBiometricsSuggested : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "biometrics_suggested_event";
};

struct WKWebViewPostedMessageEulaTransition : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "eula_transition_event";
  bool exists = false;
  void decode(RecordDecoder& decoder) { decoder.field("exists", exists); }
};

struct WKWebViewPostedMessageLoggedOutBannerAppeared : WKWebViewPostedMessage {
  // This name shares only its ending with the type's, so search for the string to find its
  // senders.
  static constexpr std::string_view messageType = "kicked_banner_appeared";
};

struct WKWebViewPostedMessageSwiperAppeared : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "preview_platforms_swiper_appeared";
};

struct WKWebViewPostedMessageDismissBiometryModalButtonAppeared : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "dismiss_biometry_modal_button";
};

struct WKWebViewPostedMessageDismissBiometryModalButtonClicked : WKWebViewPostedMessage {
  // The name of the event above is a prefix of this one, so the two differ only when whole names
  // are compared.
  static constexpr std::string_view messageType = "dismiss_biometry_modal_button_clicked";
};

struct WKWebViewPostedMessagePlatformRedirectCompleted : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "platform_redirect_completed";
};

struct WKWebViewPostedMessageCheckBiometryModalVisibility : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "check_biometry_modal_visibility";
  bool isVisible = false;
  // The key is in camel case, unlike the event's own name.
  void decode(RecordDecoder& decoder) { decoder.field("isVisible", isVisible); }
};

struct WKWebViewPostedMessageQuillonAnnouncementAppeared : WKWebViewPostedMessage {
  static constexpr std::string_view messageType = "quillon_announcement_appeared";
};

}  // namespace zelto
