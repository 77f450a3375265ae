#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/replaceable.h"

namespace test {

/// Takes the console's place and keeps its lines.
class RecordedConsole final : public platform::Console {
 public:
  void print(std::string_view line) override { lines.emplace_back(line); }
  void warn(std::string_view line) override { warnings.emplace_back(line); }

  /// The lines printed since the last call.
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  std::vector<std::string> warnings;

 private:
  platform::Replacement<Console> replacement_{*this};
};

}  // namespace test
