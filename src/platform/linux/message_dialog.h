#pragma once

#include <adwaita.h>

namespace platform {

/// The window that a dialog belongs over, if there is one.
GtkWindow* activeWindow();

/// The toolkit does not name a dialog's buttons after their captions.
void nameButtons(GtkWidget*);

/// Shows the dialog over its dimmed window, with accessible names for itself and its buttons.
void presentModally(AdwMessageDialog*);

}  // namespace platform
