#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace platform {

bool holdsFocus(GtkWidget* container);

/// Gives the keyboard to the topmost control inside `container` that can take it.
bool focusTopmost(GtkWidget* container);

/// Runs `action` when `key` is pressed with the focus inside `widget`, before a page can see it.
void addShortcut(GtkWidget* widget, guint key, std::function<void()> action);

/// When Tab leaves a page, the engine moves the focus on and then sends the same key to the window again, which would
/// skip a control. This drops the second one.
void ignoreEchoedTabs(GtkWidget* window);

}  // namespace platform
