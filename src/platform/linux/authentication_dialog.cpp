/*
 * Builds the Adwaita dialog for a fingerprint or password prompt and reports what the user does
 * through two handlers. A password goes out through passwordEntered, after which input is blocked
 * until the owner calls askForPasswordAgain or destroys the dialog. Handlers run inside toolkit
 * signals, so the owner must put off destroying this object until the signal has returned.
 */
#include "platform/linux/authentication_dialog.h"

#include "platform/linux/message_dialog.h"
#include "platform/linux/widgets.h"

namespace platform {
namespace {

GtkWidget* makeIcon() {
  GtkWidget* icon = gtk_image_new_from_icon_name("auth-fingerprint-symbolic");
  gtk_image_set_pixel_size(GTK_IMAGE(icon), 56);
  gtk_widget_add_css_class(icon, "accent");
  gtk_widget_set_margin_top(icon, 6);
  gtk_widget_set_margin_bottom(icon, 6);
  setAccessibleName(icon, "Fingerprint");
  return icon;
}

GtkWidget* makeProblemLabel() {
  GtkWidget* label = gtk_label_new(nullptr);
  gtk_label_set_wrap(GTK_LABEL(label), true);
  gtk_label_set_justify(GTK_LABEL(label), GTK_JUSTIFY_CENTER);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 28);
  gtk_widget_add_css_class(label, "error");
  // Hidden until showProblem has something to say, so that it takes up no room.
  gtk_widget_set_visible(label, false);
  return label;
}

}  // namespace

AuthenticationDialog::AuthenticationDialog(LAPolicy policy, const std::string& reason, bool readsFinger,
                                           Handlers handlers)
    : handlers_(std::move(handlers)),
      dialog_(retain(ADW_MESSAGE_DIALOG(adw_message_dialog_new(activeWindow(), reason.c_str(), nullptr)))),
      icon_(makeIcon()),
      problem_(makeProblemLabel()) {
  auto* dialog = dialog_.get();
  auto* content = GTK_BOX(gtk_box_new(GTK_ORIENTATION_VERTICAL, 12));
  gtk_box_append(content, icon_);
  gtk_box_append(content, problem_);
  adw_message_dialog_set_extra_child(dialog, GTK_WIDGET(content));
  adw_message_dialog_add_response(dialog, "cancel", "Cancel");
  // Pressing Escape or closing the window thus counts as Cancel and is reported as userCancel.
  adw_message_dialog_set_close_response(dialog, "cancel");

  // Only this policy gets a password field. Under the other one password_ and confirm_ stay null,
  // and "Use Password" merely ends the prompt with userFallback, leaving the next step to the
  // caller.
  if (policy == LAPolicy::deviceOwnerAuthentication) {
    adw_message_dialog_set_body(dialog, "Touch the fingerprint reader, or enter the password of this device.");
    addPasswordField(content);
    if (!readsFinger) askForPasswordOnly();
  } else {
    adw_message_dialog_set_body(dialog, "Touch the fingerprint reader.");
    adw_message_dialog_add_response(dialog, "password", "Use Password");
  }

  signals_.connect(dialog, "response", [this](AdwMessageDialog*, const char* response) {
    handlers_.dismissed(g_str_equal(response, "password") ? LAError::userFallback : LAError::userCancel);
  });
  // Without an active window the dialog has no parent, and there is nothing to watch.
  if (GtkWindow* parent = activeWindow()) {
    signals_.connect(parent, "unrealize", [this](GtkWidget*) {
      // The dialog would go on referring to its parent after that is freed.
      gtk_window_set_transient_for(GTK_WINDOW(dialog_.get()), nullptr);
      handlers_.dismissed(LAError::systemCancel);
    });
  }

  presentModally(dialog);
  if (password_) gtk_widget_grab_focus(password_);
}

AuthenticationDialog::~AuthenticationDialog() {
  // The toolkit touches a password field after freeing it, if the field still has the focus.
  gtk_window_set_focus(GTK_WINDOW(dialog_.get()), nullptr);
  gtk_window_destroy(GTK_WINDOW(dialog_.get()));
}

// Confirm is not one of the dialog's responses: those close it, and a wrong password must not.
void AuthenticationDialog::addPasswordField(GtkBox* content) {
  password_ = gtk_password_entry_new();
  g_object_set(password_, "placeholder-text", "Password", nullptr);
  setAccessibleName(password_, "Password");
  gtk_box_append(content, password_);

  confirm_ = gtk_button_new_with_label("Confirm");
  gtk_widget_add_css_class(confirm_, "suggested-action");
  gtk_box_append(content, confirm_);

  // Enter in the field and a click on Confirm take the same path, so both obey the checks in
  // submitPassword.
  signals_.connect(password_, "activate", [this](GtkWidget*) { submitPassword(); });
  signals_.connect(confirm_, "clicked", [this](GtkWidget*) { submitPassword(); });
}

void AuthenticationDialog::submitPassword() {
  std::string password = gtk_editable_get_text(GTK_EDITABLE(password_));
  // The field keeps the focus, so that the user can go on typing after a wrong password.
  gtk_text_grab_focus_without_selecting(GTK_TEXT(gtk_editable_get_delegate(GTK_EDITABLE(password_))));
  // Nothing is sent for an empty field or while an answer is awaited, so one password is checked
  // at a time.
  if (isChecking_ || password.empty()) return;
  gtk_widget_set_visible(problem_, false);
  setChecking(true);
  handlers_.passwordEntered(std::move(password));
}

void AuthenticationDialog::setChecking(bool isChecking) {
  isChecking_ = isChecking;
  // The field becomes read-only rather than insensitive, because GTK takes the focus from an
  // insensitive widget.
  gtk_editable_set_editable(GTK_EDITABLE(password_), !isChecking);
  gtk_widget_set_sensitive(confirm_, !isChecking);
  gtk_button_set_label(GTK_BUTTON(confirm_), isChecking ? "Checking…" : "Confirm");
  nameButtons(confirm_);
}

void AuthenticationDialog::showProblem(const char* text) {
  gtk_label_set_text(GTK_LABEL(problem_), text);
  gtk_widget_set_visible(problem_, true);
}

// Changes only the text and the icon, so it belongs to the policy that has a password field. The
// constructor uses it when there is no reader, and the owner when a scan is given up.
void AuthenticationDialog::askForPasswordOnly() {
  adw_message_dialog_set_body(dialog_.get(), "Enter the password of this device.");
  gtk_widget_set_visible(icon_, false);
}

// Needs the password field. The problem label is left alone, so a message shown just before this
// call stays until the next password is submitted.
void AuthenticationDialog::askForPasswordAgain() {
  gtk_editable_set_text(GTK_EDITABLE(password_), "");
  setChecking(false);
}

}  // namespace platform
