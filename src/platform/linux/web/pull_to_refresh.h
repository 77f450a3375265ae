#pragma once

#include "platform/controls.h"
#include "platform/linux/web/page_channel.h"

namespace platform {

/// Drives a refresh control from a pull at the top of the page, and from F5.
class PullToRefresh {
 public:
  PullToRefresh(UIView& pulled, PageChannel&, const bool& bounces);

  void setControl(std::shared_ptr<UIRefreshControl>);

 private:
  /// How far a drag has come as a pull, from 0 to 1.
  double progress(GtkGesture*, double sideways, double down) const;

  UIView& pulled_;
  const bool& bounces_;
  std::shared_ptr<UIRefreshControl> control_;
  bool pageIsAtTop_ = false;
  Signals signals_;
};

}  // namespace platform
