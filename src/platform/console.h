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

/// While one lives, printed lines wait, and then go out together. Each write wakes whoever reads the console, which
/// the answer to a page should not wait for.
class ConsoleBatch {
 public:
  ConsoleBatch();
  ~ConsoleBatch();
  ConsoleBatch(const ConsoleBatch&) = delete;
  ConsoleBatch& operator=(const ConsoleBatch&) = delete;
};

}  // namespace platform
