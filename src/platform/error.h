#pragma once

#include <string>

namespace platform {

struct Error {
  std::string domain;
  int code = 0;
  /// Fit for the console: it never quotes a message, a script or a secret.
  std::string description;

  bool operator==(const Error&) const = default;
};

}  // namespace platform
