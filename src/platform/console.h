#pragma once

#include <string_view>

namespace platform {

class Console {
 public:
  virtual ~Console() = default;

  /// One line on standard output: what the application did.
  virtual void print(std::string_view line) = 0;
  /// One line on standard error: something that whoever set the application up should put right.
  virtual void warn(std::string_view line) = 0;
};

Console& console();

}  // namespace platform
