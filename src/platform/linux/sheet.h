#pragma once

#include "platform/linux/widgets.h"
#include "platform/nib.h"
#include "platform/view_controller.h"

namespace platform {

/// A card that rises over a dimmed view and holds a view controller.
class Sheet final : public UIView {
 public:
  /// How long the card takes to leave; the style sheet has the same figure.
  static constexpr MainQueue::Duration transition{200};

  explicit Sheet(std::shared_ptr<UIViewController>);

  const std::shared_ptr<UIViewController>& controller() const { return controller_; }
  void takeFocus();
  void beginLeaving();

 private:
  Sheet(const Nib&, std::shared_ptr<UIViewController>);
  void followSwipes();
  void dismissByUser();

  std::shared_ptr<UIViewController> controller_;
  std::shared_ptr<UIView> content_;
  GtkWidget* card_;
  GtkWidget* grabber_;
  bool isLeaving_ = false;
  Signals signals_;
};

}  // namespace platform
