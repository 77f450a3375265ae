#pragma once

#include <adwaita.h>

#include <functional>
#include <string>

#include "platform/linux/glib_support.h"
#include "platform/local_authentication.h"

namespace platform {

/// What the user sees of a prompt. It is on screen for as long as it lives.
class AuthenticationDialog {
 public:
  struct Handlers {
    std::function<void(LAError why)> dismissed;
    std::function<void(std::string password)> passwordEntered;
  };

  AuthenticationDialog(LAPolicy, const std::string& reason, bool readsFinger, Handlers);
  ~AuthenticationDialog();

  /// Says what went wrong with the last attempt.
  void showProblem(const char* text);
  /// Stops asking for a finger.
  void askForPasswordOnly();
  /// Clears the password field and takes input again, after `passwordEntered`.
  void askForPasswordAgain();

 private:
  void addPasswordField(GtkBox*);
  void submitPassword();
  void setChecking(bool);

  Handlers handlers_;
  Owned<AdwMessageDialog> dialog_;
  GtkWidget* icon_ = nullptr;
  GtkWidget* problem_ = nullptr;
  GtkWidget* password_ = nullptr;
  GtkWidget* confirm_ = nullptr;
  bool isChecking_ = false;
  Signals signals_;
};

}  // namespace platform
