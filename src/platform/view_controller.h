#pragma once

#include <memory>

#include "platform/view.h"

namespace platform {

class Sheet;

class UIViewController : public std::enable_shared_from_this<UIViewController> {
 public:
  UIViewController() = default;
  virtual ~UIViewController() = default;
  UIViewController(const UIViewController&) = delete;
  UIViewController& operator=(const UIViewController&) = delete;

  /// The root view, loaded on first use.
  UIView& view();

  /// Shows `controller` in a sheet above this one, and keeps it until the sheet has gone. There is room for one
  /// sheet: while one is up, another is not shown.
  void present(std::shared_ptr<UIViewController> controller);
  std::shared_ptr<UIViewController> presentedViewController() const;
  /// Takes down the sheet that shows this controller, if there is one.
  void dismiss(bool animated);

  /// The user took this controller's sheet down, by a swipe or with Escape. `dismiss` is not reported.
  virtual void presentationControllerDidDismiss() {}

  /// The root view with room for a sheet above it: what a window or a sheet shows of this controller.
  const std::shared_ptr<UIView>& stage();

 protected:
  virtual void viewDidLoad() {}

  /// A weak reference to this controller as its own class, for delegates and for work that runs later.
  template <class Self>
  static std::weak_ptr<Self> weak(Self* self) {
    return std::static_pointer_cast<Self>(self->shared_from_this());
  }

 private:
  std::shared_ptr<UIView> stage_;
  std::shared_ptr<UIView> view_;
  std::shared_ptr<Sheet> sheet_;
  std::weak_ptr<UIViewController> presenter_;
};

}  // namespace platform
