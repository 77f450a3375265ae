#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/main_queue.h"

namespace platform {

/// The toolkit's widget behind a view.
struct NativeView;

/// A view owns its subviews, which fill it and lie above one another in the order they were added. A plain view
/// takes no clicks itself: they fall through to whatever lies below it.
class UIView : public std::enable_shared_from_this<UIView> {
 public:
  struct AlphaAnimation {
    double target = 0;
    MainQueue::Duration duration;
    bool repeatsAndReverses = false;
    std::function<void()> completion;
  };

  UIView();
  explicit UIView(NativeView*);
  virtual ~UIView();
  UIView(const UIView&) = delete;
  UIView& operator=(const UIView&) = delete;

  void addSubview(std::shared_ptr<UIView>);
  void removeFromSuperview();

  virtual bool isHidden() const;
  virtual void setHidden(bool);

  void setAlpha(double);
  /// Takes the place of a running animation, whose completion is dropped.
  void animate(AlphaAnimation);
  void removeAllAnimations();

  /// The height of the screen that shows the view; not a number while the view is in no window.
  double screenHeight() const;

  NativeView* native() const { return native_; }

 private:
  struct Animation;

  NativeView* native_;
  UIView* superview_ = nullptr;
  std::vector<std::shared_ptr<UIView>> subviews_;
  std::unique_ptr<Animation> animation_;
};

}  // namespace platform
