#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/view.h"

namespace platform {

class Signals;

using UIImageView = UIView;

class UILabel : public UIView {
 public:
  using UIView::UIView;

  void setText(const std::optional<std::string>&);
  /// The name by which assistive tools and UI-test runners find the label, whatever its text.
  void setAccessibilityIdentifier(std::string);

 private:
  std::string identifier_;
};

class UIButton : public UIView {
 public:
  explicit UIButton(NativeView*);
  ~UIButton() override;

  void addAction(std::function<void()>);

 private:
  std::unique_ptr<Signals> signals_;
};

class UIProgressView : public UIView {
 public:
  explicit UIProgressView(NativeView*);
  ~UIProgressView() override;

  /// The value last set, which an animation may not have reached yet.
  float progress() const { return progress_; }
  void setProgress(float, bool animated);

 private:
  struct Slide;

  float progress_ = 0;
  std::unique_ptr<Slide> slide_;
};

/// A bar along the top of its superview, with a Done button at its leading edge.
class UIToolbar : public UIView {
 public:
  explicit UIToolbar(std::function<void()> onDone);

 private:
  std::shared_ptr<UIButton> done_;
};

/// The indicator that follows a pull at the top of a web view's page.
class UIRefreshControl : public UIView {
 public:
  using Action = std::function<void(UIRefreshControl&)>;

  explicit UIRefreshControl(Action);

  void endRefreshing();

  /// For the view that is pulled: how far the pull has come, from 0 to 1, and that it is complete.
  void showPull(double fraction);
  void sendAction();

 private:
  Action action_;
};

}  // namespace platform
