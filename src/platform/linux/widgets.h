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
/// Says that a layer hides those beneath it, which the keyboard then cannot reach as long as it can reach this one.
void markAsOpaque(GtkWidget* layer);

void setAccessibleName(gpointer widget, const char* name);

}  // namespace platform
