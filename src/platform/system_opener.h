#pragma once

#include <functional>

#include "platform/url.h"

namespace platform {

/// Hands addresses to the desktop's other applications.
class SystemOpener {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~SystemOpener() = default;

  /// False for a scheme without a handler, and always for `file:` and the schemes that mount a file system.
  virtual bool canOpenURL(const URL&) = 0;
  /// The completion, if there is one, runs later on the main queue.
  virtual void open(const URL&, Completion) = 0;
};

SystemOpener& systemOpener();

}  // namespace platform
