#pragma once

#include <memory>

#include "platform/view_controller.h"

namespace platform {

enum class UIUserInterfaceStyle { unspecified, light, dark };

/// The application's one window.
class UIWindow {
 public:
  /// Null while there is no window.
  static UIWindow* keyWindow();

  /// Loads the controller's view.
  explicit UIWindow(std::shared_ptr<UIViewController> rootViewController);
  ~UIWindow();

  void makeKeyAndVisible();

  /// Colours the window's own parts. Pages go on seeing the desktop's colour scheme.
  void setOverrideUserInterfaceStyle(UIUserInterfaceStyle);
  UIUserInterfaceStyle overrideUserInterfaceStyle() const { return style_; }

 private:
  struct Frame;

  std::unique_ptr<Frame> frame_;
  std::shared_ptr<UIViewController> rootViewController_;
  UIUserInterfaceStyle style_ = UIUserInterfaceStyle::unspecified;
};

}  // namespace platform
