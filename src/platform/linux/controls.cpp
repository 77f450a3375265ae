/*
 * Drives the GTK widgets behind the app's labels, buttons, progress bars, toolbar and refresh
 * indicator. Each object passes its state on to the widget it wraps, and clicks come back through
 * signal connections that end with the button. The refresh indicator has a single path for its
 * looks, showPull, which endRefreshing uses as well.
 */
#include "platform/controls.h"

#include "platform/linux/property_animation.h"
#include "platform/linux/widgets.h"

namespace platform {

using namespace std::chrono_literals;

void UILabel::setText(const std::optional<std::string>& text) {
  gtk_label_set_text(GTK_LABEL(widgetOf(*this)), text.value_or("").c_str());
  // GTK has just made the text the label's accessible name.
  if (!identifier_.empty()) setAccessibilityIdentifier(identifier_);
}

void UILabel::setAccessibilityIdentifier(std::string identifier) {
  // Kept because setText has to apply it again after each change of text.
  identifier_ = std::move(identifier);
  setAccessibleName(widgetOf(*this), identifier_.c_str());
}

UIButton::UIButton(NativeView* native) : UIView(native), signals_(std::make_unique<Signals>()) {}
UIButton::~UIButton() = default;

void UIButton::addAction(std::function<void()> action) {
  signals_->connect(widgetOf(*this), "clicked", [action = std::move(action)](GtkButton*) { action(); });
}

struct UIProgressView::Slide {
  PropertyAnimation fraction;
};

UIProgressView::UIProgressView(NativeView* native) : UIView(native) {}
UIProgressView::~UIProgressView() = default;

void UIProgressView::setProgress(float progress, bool animated) {
  progress_ = progress;
  // An earlier slide is dropped first, so that two animations do not compete for the same
  // fraction.
  slide_.reset();
  if (animated) {
    slide_.reset(new Slide{{widgetOf(*this), "fraction", progress, 250ms, false}});
  } else {
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widgetOf(*this)), progress);
  }
}

UIToolbar::UIToolbar(std::function<void()> onDone)
    : UIView(nativeView(gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0))),
      done_(std::make_shared<UIButton>(nativeView(gtk_button_new_with_label("Done")))) {
  gtk_widget_set_valign(widgetOf(*this), GTK_ALIGN_START);
  gtk_widget_add_css_class(widgetOf(*this), "bar");
  gtk_box_append(GTK_BOX(widgetOf(*this)), widgetOf(*done_));
  done_->addAction(std::move(onDone));
}

UIRefreshControl::UIRefreshControl(Action action)
    : UIView(nativeView(gtk_image_new_from_icon_name("view-refresh-symbolic"))), action_(std::move(action)) {
  GtkWidget* indicator = widgetOf(*this);
  gtk_widget_set_halign(indicator, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(indicator, GTK_ALIGN_START);
  // Lets pointer events through to whatever lies under the indicator.
  gtk_widget_set_can_target(indicator, false);
  gtk_widget_add_css_class(indicator, "refresh");
  // Starts out hidden, as after a finished refresh.
  endRefreshing();
}

void UIRefreshControl::endRefreshing() { showPull(0); }

// Position and opacity follow the pull: 0.5 gives an alpha of 0.5 and a top margin of 28, while 0
// or less hides the indicator. Nothing here caps the fraction, so 1.5 gives a margin of 84.
void UIRefreshControl::showPull(double fraction) {
  constexpr double travel = 56;
  setHidden(fraction <= 0);
  setAlpha(fraction);
  gtk_widget_set_margin_top(widgetOf(*this), static_cast<int>(fraction * travel));
}

void UIRefreshControl::sendAction() { action_(*this); }

}  // namespace platform
