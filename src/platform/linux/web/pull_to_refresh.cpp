/*
 * Turns a downward drag at the top of the page, or the F5 key, into the action of a refresh
 * control. The page reports whether it stands at its top, the drag handlers turn the distance into
 * a fraction, and the end of the drag sends the action or puts the control back. Key and drag use
 * the control unchecked, so one has to be set before either occurs.
 */
#include "platform/linux/web/pull_to_refresh.h"

#include <algorithm>
#include <cmath>

#include "platform/linux/keyboard.h"
#include "platform/linux/widgets.h"

namespace platform {
namespace {

constexpr double fullPull = 140;
// A mouse that is dragged down anywhere else is selecting text.
constexpr double mouseStrip = 48;

}  // namespace

PullToRefresh::PullToRefresh(UIView& pulled, PageChannel& channel, const bool& bounces)
    : pulled_(pulled), bounces_(bounces) {
  channel.listen("pull", PageChannel::Frames::main,
                 [this](PageChannel::Report report) { pageIsAtTop_ = report.flag(); });
  addShortcut(widgetOf(pulled), GDK_KEY_F5, [this] { control_->sendAction(); });

  // The gesture only watches: the page gets every event as well.
  GtkGesture* drag = gtk_gesture_drag_new();
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(drag), GTK_PHASE_CAPTURE);
  gtk_widget_add_controller(widgetOf(pulled), GTK_EVENT_CONTROLLER(drag));
  // Each drag needs a report of its own from the page; an answer kept from an earlier drag could
  // turn ordinary scrolling into a pull.
  signals_.connect(drag, "drag-begin", [this](GtkGesture*, double, double) { pageIsAtTop_ = false; });
  signals_.connect(drag, "drag-update", [this](GtkGesture* gesture, double sideways, double down) {
    control_->showPull(progress(gesture, sideways, down));
  });
  signals_.connect(drag, "drag-end", [this](GtkGesture* gesture, double sideways, double down) {
    progress(gesture, sideways, down) < 1 ? control_->endRefreshing() : control_->sendAction();
  });
}

void PullToRefresh::setControl(std::shared_ptr<UIRefreshControl> control) {
  if (control_) control_->removeFromSuperview();
  control_ = std::move(control);
  pulled_.addSubview(control_);
}

double PullToRefresh::progress(GtkGesture* gesture, double sideways, double down) const {
  double startY = 0;
  gtk_gesture_drag_get_start_point(GTK_GESTURE_DRAG(gesture), nullptr, &startY);
  // Only touch events carry a sequence; for a mouse this is null.
  const bool isFinger = gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(gesture)) != nullptr;
  const bool isPull = bounces_ && pageIsAtTop_ && down > std::abs(sideways) && (isFinger || startY < mouseStrip);
  // 70 down and 20 sideways give 0.5, from 140 down it stays at 1, and 70 down with 80 sideways
  // gives 0.
  return isPull ? std::min(down / fullPull, 1.0) : 0;
}

}  // namespace platform
