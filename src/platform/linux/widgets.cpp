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

PropertyAnimation::PropertyAnimation(GtkWidget* widget, const char* property, double target,
                                     MainQueue::Duration duration, bool repeatsAndReverses) {
  double current = 0;
  g_object_get(widget, property, &current, nullptr);
  animation_.reset(adw_timed_animation_new(widget, current, target, duration.count(),
                                           adw_property_animation_target_new(G_OBJECT(widget), property)));
  AdwTimedAnimation* timed = ADW_TIMED_ANIMATION(animation_.get());
  adw_timed_animation_set_easing(timed, ADW_EASE_IN_OUT_SINE);
  adw_timed_animation_set_repeat_count(timed, repeatsAndReverses ? 0 : 1);
  adw_timed_animation_set_alternate(timed, repeatsAndReverses);
  adw_animation_play(animation_.get());
  // Where animations are off, an endless one must still leave the widget at its target.
  if (adw_animation_get_state(animation_.get()) != ADW_ANIMATION_PLAYING)
    g_object_set(widget, property, target, nullptr);
}

PropertyAnimation::~PropertyAnimation() {
  if (adw_animation_get_state(animation_.get()) != ADW_ANIMATION_PLAYING) return;
  // A playing animation holds a reference to itself, and gives it up only by ending.
  AdwTimedAnimation* timed = ADW_TIMED_ANIMATION(animation_.get());
  const double reached = adw_animation_get_value(animation_.get());
  adw_timed_animation_set_value_from(timed, reached);
  adw_timed_animation_set_value_to(timed, reached);
  adw_animation_skip(animation_.get());
}

}  // namespace platform
