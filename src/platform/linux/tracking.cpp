#include "platform/tracking.h"

#include "platform/linux/glib_support.h"
#include "platform/linux/message_dialog.h"
#include "platform/main_queue.h"
#include "platform/replaceable.h"
#include "platform/user_defaults.h"

namespace platform {
namespace {

constexpr const char* answerKey = "TrackingAuthorization";
// The stored answers, which are the dialog's responses too.
constexpr const char* authorized = "authorized";
constexpr const char* denied = "denied";

class ConsentDialog final : public ATTrackingManager {
 public:
  AuthorizationStatus trackingAuthorizationStatus() const override {
    const auto answer = UserDefaults::standard().value<std::string>(answerKey);
    if (answer == authorized) return AuthorizationStatus::authorized;
    if (answer == denied) return AuthorizationStatus::denied;
    return AuthorizationStatus::notDetermined;
  }

  void requestTrackingAuthorization(Completion completion) override {
    waiting_.push_back(std::move(completion));
    if (waiting_.size() > 1) return;
    // The first request comes before the window is on screen.
    mainQueue().async([this] { isDetermined() ? complete() : present(); });
  }

 private:
  // The toolkit owns the dialog and ends it with its parent, without a response: quitting is no answer.
  void present() {
    auto* dialog = ADW_MESSAGE_DIALOG(adw_message_dialog_new(
        activeWindow(), "Allow Zelto to Track Your Activity?",
        "An advertising identifier would be shared, to measure campaigns across other companies’ apps and websites. "
        "Zelto works the same either way."));
    // Neither answer is suggested or the default, so that a stray key press gives no consent.
    adw_message_dialog_add_responses(dialog, denied, "Don't Allow", authorized, "Allow", nullptr);
    adw_message_dialog_set_close_response(dialog, denied);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), true);

    const auto respond = +[](AdwMessageDialog*, const char* response, ConsentDialog* self) {
      UserDefaults::standard().setValue(answerKey, std::string(response));
      self->complete();
    };
    g_signal_connect(dialog, "response", G_CALLBACK(respond), this);
    presentModally(dialog);
  }

  void complete() {
    for (const Completion& completion : std::exchange(waiting_, {})) completion(trackingAuthorizationStatus());
  }

  std::vector<Completion> waiting_;
};

}  // namespace

ATTrackingManager& trackingManager() { return Replacement<ATTrackingManager>::orElse<ConsentDialog>(); }

}  // namespace platform
