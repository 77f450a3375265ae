#include "platform/linux/sheet.h"

#include <algorithm>

#include "platform/linux/keyboard.h"

namespace platform {
namespace {

constexpr double dismissingSwipe = 120;

}  // namespace

Sheet::Sheet(std::shared_ptr<UIViewController> controller)
    : Sheet(Nib("platform/linux/sheet.ui"), std::move(controller)) {}

Sheet::Sheet(const Nib& nib, std::shared_ptr<UIViewController> controller)
    : UIView(nib.widget("sheet")),
      controller_(std::move(controller)),
      content_(nib.outlet("content")),
      card_(widgetOf(nib.widget("card"))),
      grabber_(widgetOf(nib.widget("grabber"))) {
  content_->addSubview(controller_->stage());
  addShortcut(widgetOf(*this), GDK_KEY_Escape, [this] { dismissByUser(); });
  followSwipes();
}

// The gesture sits on the whole sheet, which stays where it is while the card moves.
void Sheet::followSwipes() {
  GtkGesture* swipe = gtk_gesture_drag_new();
  // Behind the page it would see a finger land but never lift, and take no other from then on.
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(swipe), GTK_PHASE_CAPTURE);
  gtk_widget_add_controller(widgetOf(*this), GTK_EVENT_CONTROLLER(swipe));

  signals_.connect(swipe, "drag-begin", [this](GtkGesture* gesture, double, double y) {
    graphene_rect_t grabber;
    const bool beginsAbovePage =
        gtk_widget_compute_bounds(grabber_, widgetOf(*this), &grabber) && y <= grabber.origin.y + grabber.size.height;
    gtk_gesture_set_state(gesture, beginsAbovePage ? GTK_EVENT_SEQUENCE_CLAIMED : GTK_EVENT_SEQUENCE_DENIED);
  });
  signals_.connect(swipe, "drag-update", [this](GtkGesture*, double, double distance) {
    const double lowest = gtk_widget_get_height(widgetOf(*this)) / 2.0;
    gtk_widget_set_margin_top(card_, static_cast<int>(std::clamp(distance, 0.0, lowest)));
  });
  signals_.connect(swipe, "drag-end", [this](GtkGesture*, double, double distance) {
    if (distance >= dismissingSwipe) {
      dismissByUser();
    } else {
      gtk_widget_set_margin_top(card_, 0);
    }
  });
}

void Sheet::dismissByUser() {
  // A swipe can end just after the controller has taken the sheet down itself, with a payment's result.
  if (isLeaving_) return;
  controller_->dismiss(true);
  controller_->presentationControllerDidDismiss();
}

// A page in the sheet has taken it already.
void Sheet::takeFocus() {
  if (!holdsFocus(widgetOf(*this))) gtk_widget_child_focus(widgetOf(*this), GTK_DIR_TAB_FORWARD);
}

void Sheet::beginLeaving() {
  isLeaving_ = true;
  gtk_widget_add_css_class(widgetOf(*this), "leaving");
  gtk_widget_set_can_target(widgetOf(*this), false);
  gtk_widget_set_can_focus(widgetOf(*this), false);
}

}  // namespace platform
