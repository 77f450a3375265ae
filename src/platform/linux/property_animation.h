#pragma once

#include <adwaita.h>

#include "platform/linux/glib_support.h"
#include "platform/main_queue.h"

namespace platform {

/// Moves a property of a widget to a value over time, and stops where it is when it is destroyed.
class PropertyAnimation {
 public:
  PropertyAnimation(GtkWidget*, const char* property, double target, MainQueue::Duration, bool repeatsAndReverses);
  ~PropertyAnimation();

 private:
  Owned<AdwAnimation> animation_;
};

}  // namespace platform
