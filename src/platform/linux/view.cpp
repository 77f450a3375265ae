/*
 * Implements a tree of views on GTK widgets. Each view holds a reference to its widget, shares
 * ownership of its subviews and is known to them by a raw back pointer. Adding and removing keep
 * this tree and the widget tree in step. One animation slot serves opacity, so a new value or
 * animation replaces the running one.
 */
#include "platform/view.h"

#include <limits>

#include "platform/linux/keyboard.h"
#include "platform/linux/property_animation.h"
#include "platform/linux/widgets.h"

namespace platform {

struct UIView::Animation {
  PropertyAnimation opacity;
  Timer completion;
};

UIView::UIView() : UIView(nativeView(GTK_WIDGET(g_object_new(layersType(), nullptr)))) {}

UIView::UIView(NativeView* native) : native_(nativeView(retain(widgetOf(native)).release())) {}

UIView::~UIView() {
  removeAllAnimations();
  // Subviews may have other owners and outlive this view, so their back pointers must not dangle.
  for (const auto& subview : subviews_) subview->superview_ = nullptr;
  g_object_unref(widgetOf(*this));
}

void UIView::addSubview(std::shared_ptr<UIView> subview) {
  subview->superview_ = this;
  gtk_widget_set_parent(widgetOf(*subview), widgetOf(*this));
  subviews_.push_back(std::move(subview));
}

void UIView::removeFromSuperview() {
  if (!superview_) return;
  // The superview may be the last other owner, and the widget is still needed after the erase.
  const auto self = shared_from_this();
  UIView& superview = *std::exchange(superview_, nullptr);
  std::erase(superview.subviews_, self);

  // The keyboard goes to what this view uncovers.
  if (holdsFocus(widgetOf(*this))) {
    // The widget is still a child of the superview here, so it must stop being focusable before a
    // new focus is chosen.
    gtk_widget_set_can_focus(widgetOf(*this), false);
    focusTopmost(widgetOf(superview));
  }
  gtk_widget_unparent(widgetOf(*this));
}

bool UIView::isHidden() const { return !gtk_widget_get_visible(widgetOf(*this)); }
void UIView::setHidden(bool hidden) { gtk_widget_set_visible(widgetOf(*this), !hidden); }

void UIView::setAlpha(double alpha) {
  removeAllAnimations();
  gtk_widget_set_opacity(widgetOf(*this), alpha);
}

void UIView::animate(AlphaAnimation wanted) {
  removeAllAnimations();
  animation_.reset(
      new Animation{{widgetOf(*this), "opacity", wanted.target, wanted.duration, wanted.repeatsAndReverses}});
  if (wanted.completion) animation_->completion.start(wanted.duration, std::move(wanted.completion));
}

void UIView::removeAllAnimations() { animation_.reset(); }

double UIView::screenHeight() const {
  GtkNative* window = gtk_widget_get_native(widgetOf(*this));
  GdkSurface* surface = window ? gtk_native_get_surface(window) : nullptr;
  GdkMonitor* monitor =
      surface ? gdk_display_get_monitor_at_surface(gdk_surface_get_display(surface), surface) : nullptr;
  // Stands for an unknown height; ordered comparisons with it are false.
  if (!monitor) return std::numeric_limits<double>::quiet_NaN();
  GdkRectangle bounds;
  gdk_monitor_get_geometry(monitor, &bounds);
  return bounds.height;
}

}  // namespace platform
