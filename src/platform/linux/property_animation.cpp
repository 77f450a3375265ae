#include "platform/linux/property_animation.h"

namespace platform {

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
  if (adw_animation_get_state(animation_.get()) != ADW_ANIMATION_PLAYING) {
    g_object_set(widget, property, target, nullptr);
  }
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
