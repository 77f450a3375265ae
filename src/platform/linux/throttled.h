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
    paidOff_ = std::min(std::max(paidOff_, start) + 10 * (end - start), end + allowance + longestRepeat);
    return *last_;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds allowance{3};
  static constexpr std::chrono::seconds longestRepeat{10};

  std::optional<Answer> last_;
  /// When the time spent on asking will have been made up for.
  Clock::time_point paidOff_;
};

}  // namespace platform
