#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace platform {

/// A blocking question to a daemon, which a page can make us ask at any rate. The answer is fresh as long as asking
/// takes no more than about a tenth of the main thread's time. In a burst, and when the daemon hangs, the last one is
/// repeated instead.
template <class Answer>
class Throttled {
 public:
  Answer get(auto ask) {
    const auto start = Clock::now();
    if (last_ && paidOff_ > start + allowance) return *last_;
    last_ = ask();
    const auto end = Clock::now();
    paidOff_ = std::max(paidOff_, start) + 10 * (end - start);
    repeatAtMost(longestRepeat);
    return *last_;
  }

  /// Has the next question after `time` asked afresh, however long the last one took.
  void repeatAtMost(std::chrono::seconds time) { paidOff_ = std::min(paidOff_, Clock::now() + allowance + time); }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds allowance{3};
  static constexpr std::chrono::seconds longestRepeat{10};

  std::optional<Answer> last_;
  /// When the time spent on asking will have been made up for.
  Clock::time_point paidOff_;
};

}  // namespace platform
