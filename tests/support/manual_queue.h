#pragma once

#include <map>

#include "platform/main_queue.h"
#include "platform/replaceable.h"

namespace test {

/// Takes the main queue's place: its time passes only when the test says so.
class ManualQueue final : public platform::MainQueue {
 public:
  static constexpr std::chrono::seconds startSince1970{1'800'000'000};

  Ticket after(Duration delay, Work work) override {
    pending_.emplace(std::pair(elapsed_ + delay, ++lastTicket_), std::move(work));
    return lastTicket_;
  }

  void cancel(Ticket ticket) override {
    std::erase_if(pending_, [&](const auto& entry) { return entry.first.second == ticket; });
  }

  std::chrono::system_clock::time_point now() const override {
    return std::chrono::system_clock::time_point(startSince1970 + elapsed_);
  }

  /// Runs all that falls due within `duration`, each at its own time.
  void advance(Duration duration = {}) {
    const Duration end = elapsed_ + duration;
    while (!pending_.empty() && pending_.begin()->first.first <= end) {
      const auto due = pending_.extract(pending_.begin());
      elapsed_ = due.key().first;
      due.mapped()();
    }
    elapsed_ = end;
  }

  bool isIdle() const { return pending_.empty(); }

 private:
  std::map<std::pair<Duration, Ticket>, Work> pending_;
  Duration elapsed_{};
  Ticket lastTicket_ = 0;
  platform::Replacement<MainQueue> replacement_{*this};
};

}  // namespace test
