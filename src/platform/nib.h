#pragma once

#include <memory>
#include <string_view>

#include "platform/view.h"

namespace platform {

/// A tree of widgets built from an interface file of the program's resources.
class Nib {
 public:
  explicit Nib(std::string_view resource);
  ~Nib();

  /// A view for the widget of that id. A missing one is a fault of the build, and stops the process.
  template <class View = UIView>
  std::shared_ptr<View> outlet(const char* id) const {
    return std::make_shared<View>(widget(id));
  }

  NativeView* widget(const char* id) const;

 private:
  struct Builder;
  std::unique_ptr<Builder> builder_;
};

}  // namespace platform
