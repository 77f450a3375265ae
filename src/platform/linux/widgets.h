#pragma once

#include <adwaita.h>

#include "platform/linux/glib_support.h"
#include "platform/view.h"

namespace platform {

inline GtkWidget* widgetOf(NativeView* native) { return reinterpret_cast<GtkWidget*>(native); }
inline GtkWidget* widgetOf(const UIView& view) { return widgetOf(view.native()); }
inline NativeView* nativeView(GtkWidget* widget) { return reinterpret_cast<NativeView*>(widget); }

/// `ZeltoLayers`, the container behind a plain view. Unlike an overlay it is never the target of a click itself.
GType layersType();

void setAccessibleName(gpointer widget, const char* name);

/// Gives the keyboard to the topmost control inside `container` that can take it.
bool focusTopmost(GtkWidget* container);

/// Runs `action` when `key` is pressed with the focus inside `widget`, before a page can see it.
void addShortcut(GtkWidget* widget, guint key, std::function<void()> action);

}  // namespace platform
