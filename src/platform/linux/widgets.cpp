#include "platform/linux/widgets.h"

namespace platform {
namespace {

GObjectClass* layersParentClass = nullptr;

void disposeLayers(GObject* layers) {
  while (GtkWidget* child = gtk_widget_get_first_child(GTK_WIDGET(layers))) gtk_widget_unparent(child);
  layersParentClass->dispose(layers);
}

void initLayersClass(gpointer layersClass, gpointer) {
  layersParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(layersClass));
  G_OBJECT_CLASS(layersClass)->dispose = disposeLayers;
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

void setAccessibleName(gpointer widget, const char* name) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget), GTK_ACCESSIBLE_PROPERTY_LABEL, name, -1);
}

bool focusTopmost(GtkWidget* container) {
  if (!gtk_widget_get_visible(container) || !gtk_widget_get_can_focus(container)) return false;
  if (gtk_widget_get_focusable(container)) {
    return gtk_widget_get_focus_on_click(container) && gtk_widget_grab_focus(container);
  }
  for (GtkWidget* child = gtk_widget_get_last_child(container); child; child = gtk_widget_get_prev_sibling(child)) {
    if (focusTopmost(child)) return true;
  }
  return false;
}

void addShortcut(GtkWidget* widget, guint key, std::function<void()> action) {
  using Action = decltype(action);
  GtkShortcutAction* run = gtk_callback_action_new(
      [](GtkWidget*, GVariant*, gpointer held) -> gboolean {
        (*static_cast<Action*>(held))();
        return true;
      },
      new Action(std::move(action)), [](gpointer held) { delete static_cast<Action*>(held); });

  GtkEventController* controller = gtk_shortcut_controller_new();
  gtk_event_controller_set_propagation_phase(controller, GTK_PHASE_CAPTURE);
  gtk_shortcut_controller_add_shortcut(GTK_SHORTCUT_CONTROLLER(controller),
                                       gtk_shortcut_new(gtk_keyval_trigger_new(key, GdkModifierType{}), run));
  gtk_widget_add_controller(widget, controller);
}

}  // namespace platform
