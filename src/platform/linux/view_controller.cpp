/*
 * Builds a controller's views on first use and presents another controller as a sheet above them.
 * The presenter owns the sheet and the sheet owns the presented controller, which refers back
 * weakly. While a sheet is up, the presenter's main view cannot take focus.
 */
#include "platform/view_controller.h"

#include "platform/linux/keyboard.h"
#include "platform/linux/sheet.h"

namespace platform {

const std::shared_ptr<UIView>& UIViewController::stage() {
  if (!stage_) {
    stage_ = std::make_shared<UIView>();
    view_ = std::make_shared<UIView>();
    stage_->addSubview(view_);
    // Both views exist by now, so an override can call view() without loading a second time.
    viewDidLoad();
  }
  return stage_;
}

UIView& UIViewController::view() {
  stage();
  return *view_;
}

void UIViewController::present(std::shared_ptr<UIViewController> controller) {
  if (sheet_) return;
  controller->presenter_ = weak_from_this();
  sheet_ = std::make_shared<Sheet>(std::move(controller));
  stage()->addSubview(sheet_);
  gtk_widget_set_can_focus(widgetOf(*view_), false);
  sheet_->takeFocus();
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
  return sheet_ ? sheet_->controller() : nullptr;
}

void UIViewController::dismiss(bool animated) {
  // Taking the presenter out first makes a repeated dismissal return early.
  const auto presenter = std::exchange(presenter_, {}).lock();
  if (!presenter) return;
  const auto sheet = std::exchange(presenter->sheet_, nullptr);
  sheet->beginLeaving();
  sheet->setHidden(!animated);
  gtk_widget_set_can_focus(widgetOf(*presenter->view_), true);
  focusTopmost(widgetOf(*presenter->view_));
  // Later in any case: whoever asks for this is usually a part of the sheet.
  mainQueue().after(Sheet::transition, [sheet] { sheet->removeFromSuperview(); });
}

}  // namespace platform
