/*
 * Moves keyboard focus between GTK widgets and intercepts keys on their way to them. Both key
 * handlers work in the capture phase, in which a container sees a key before the focused widget
 * inside it. Returning true there consumes the key; false lets it travel on.
 */
#include "platform/linux/keyboard.h"

#include <utility>

namespace platform {

bool holdsFocus(GtkWidget* container) { return gtk_widget_get_state_flags(container) & GTK_STATE_FLAG_FOCUS_WITHIN; }

bool focusTopmost(GtkWidget* container) {
  if (!gtk_widget_get_visible(container) || !gtk_widget_get_can_focus(container)) return false;
  if (gtk_widget_get_focusable(container)) {
    // The search does not go inside a focusable widget. One that declines focus on click is passed
    // over.
    return gtk_widget_get_focus_on_click(container) && gtk_widget_grab_focus(container);
  }
  // Goes from last to first because later siblings are drawn above earlier ones.
  for (GtkWidget* child = gtk_widget_get_last_child(container); child; child = gtk_widget_get_prev_sibling(child)) {
    if (focusTopmost(child)) return true;
  }
  return false;
}

void addShortcut(GtkWidget* widget, guint key, std::function<void()> action) {
  using Action = decltype(action);
  // GTK owns the copied action and deletes it along with the shortcut action.
  GtkShortcutAction* run = gtk_callback_action_new(
      [](GtkWidget*, GVariant*, gpointer held) -> gboolean {
        (*static_cast<Action*>(held))();
        return true;
      },
      new Action(std::move(action)), [](gpointer held) { delete static_cast<Action*>(held); });

  GtkEventController* controller = gtk_shortcut_controller_new();
  gtk_event_controller_set_propagation_phase(controller, GTK_PHASE_CAPTURE);
  // The trigger has no modifiers, so the key pressed together with Control does not match.
  gtk_shortcut_controller_add_shortcut(GTK_SHORTCUT_CONTROLLER(controller),
                                       gtk_shortcut_new(gtk_keyval_trigger_new(key, GdkModifierType{}), run));
  gtk_widget_add_controller(widget, controller);
}

void ignoreEchoedTabs(GtkWidget* window) {
  const auto isEcho = +[](GtkEventController* keys, guint key, guint, GdkModifierType held, gpointer) -> gboolean {
    // With Control the engine leaves the move to the toolkit.
    if ((key != GDK_KEY_Tab && key != GDK_KEY_ISO_Left_Tab) || (held & GDK_CONTROL_MASK)) return false;
    GdkEvent* event = gtk_event_controller_get_current_event(keys);
    // The echo is the same event object, so comparing pointers is enough. The reference stored
    // below keeps that address from being reused for a new Tab, which would then be dropped by
    // mistake.
    if (event == g_object_get_data(G_OBJECT(keys), "last-tab")) return true;
    g_object_set_data_full(G_OBJECT(keys), "last-tab", gdk_event_ref(event),
                           [](gpointer last) { gdk_event_unref(static_cast<GdkEvent*>(last)); });
    return false;
  };
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(isEcho), nullptr);
  gtk_widget_add_controller(window, keys);
}

}  // namespace platform
