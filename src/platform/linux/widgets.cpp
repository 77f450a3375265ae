/*
 * Defines a GTK container whose children lie on top of one another, and moves the keyboard focus
 * among the layers that are not covered. The walk goes from the last child, which is on top, down
 * to the first opaque one. The type is registered on first use, and its class set-up puts these
 * functions in place of the inherited ones.
 */
#include "platform/linux/widgets.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr const char* opaqueClass = "opaque-layer";

GObjectClass* layersParentClass = nullptr;

// A GTK widget has to let go of its children before it is finalised. Each unparent shortens the
// list, so a second dispose finds nothing left.
void disposeLayers(GObject* layers) {
  while (GtkWidget* child = gtk_widget_get_first_child(GTK_WIDGET(layers))) gtk_widget_unparent(child);
  layersParentClass->dispose(layers);
}

/// From the top down.
std::vector<GtkWidget*> uncoveredLayers(GtkWidget* layers) {
  std::vector<GtkWidget*> uncovered;
  for (GtkWidget* layer = gtk_widget_get_last_child(layers); layer; layer = gtk_widget_get_prev_sibling(layer)) {
    // Tested before the opaque class, so a hidden opaque layer covers nothing.
    if (!gtk_widget_get_visible(layer) || !gtk_widget_get_can_focus(layer)) continue;
    uncovered.push_back(layer);
    if (gtk_widget_has_css_class(layer, opaqueClass)) break;
  }
  return uncovered;
}

gboolean moveFocusInLayers(GtkWidget* layers, GtkDirectionType direction) {
  auto stops = uncoveredLayers(layers);
  // With layers A, B and C from the bottom up and B opaque, Tab tries B and then C, and Shift+Tab
  // C and then B.
  if (direction != GTK_DIR_TAB_BACKWARD) std::ranges::reverse(stops);
  const auto current = std::ranges::find(stops, gtk_widget_get_focus_child(layers));
  // Starts at the layer that holds the focus, which may still move it within itself, or at the
  // front if none does. False means that no layer took it.
  return std::any_of(current == stops.end() ? stops.begin() : current, stops.end(),
                     [direction](GtkWidget* layer) { return gtk_widget_child_focus(layer, direction); });
}

void initLayersClass(gpointer layersClass, gpointer) {
  layersParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(layersClass));
  G_OBJECT_CLASS(layersClass)->dispose = disposeLayers;
  GTK_WIDGET_CLASS(layersClass)->focus = moveFocusInLayers;
  GTK_WIDGET_CLASS(layersClass)->contains = [](GtkWidget*, double, double) -> gboolean { return false; };
  gtk_widget_class_set_layout_manager_type(GTK_WIDGET_CLASS(layersClass), GTK_TYPE_BIN_LAYOUT);
  gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(layersClass), GTK_ACCESSIBLE_ROLE_GROUP);
}

}  // namespace

GType layersType() {
  static const GType type = g_type_register_static_simple(GTK_TYPE_WIDGET, "ZeltoLayers", sizeof(GtkWidgetClass),
                                                          initLayersClass, sizeof(GtkWidget), nullptr, GTypeFlags{});
  return type;
}

void markAsOpaque(GtkWidget* layer) { gtk_widget_add_css_class(layer, opaqueClass); }

void setAccessibleName(gpointer widget, const char* name) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget), GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
}

}  // namespace platform
