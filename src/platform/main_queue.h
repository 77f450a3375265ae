#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/while_alive.h"

namespace platform {

/// The main loop's queue of work, and its clock. Work that is due at the same time runs in the order it was queued.
class MainQueue {
 public:
  using Work = std::function<void()>;
  using Duration = std::chrono::milliseconds;
  using Ticket = unsigned;

  virtual ~MainQueue() = default;

  void async(Work work) { after(Duration::zero(), std::move(work)); }
  virtual Ticket after(Duration delay, Work work) = 0;

  /// The same for `work(owner)`, which is dropped if the owner has gone by then.
  template <class Owner>
  void async(std::weak_ptr<Owner> owner, auto work) {
    async(whileAlive(std::move(owner), std::move(work)));
  }
  template <class Owner>
  void after(Duration delay, std::weak_ptr<Owner> owner, auto work) {
    after(delay, whileAlive(std::move(owner), std::move(work)));
  }

  /// Withdraws work that has not run yet.
  virtual void cancel(Ticket) = 0;
  virtual std::chrono::system_clock::time_point now() const = 0;
};

MainQueue& mainQueue();

/// Delayed work that ends with its owner, and so may refer to it freely.
class Timer {
 public:
  Timer() = default;
  ~Timer() { stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Runs `work` once after `delay`, in place of any work still pending.
  void start(MainQueue::Duration delay, MainQueue::Work work) {
    stop();
    queue_ = &mainQueue();
    ticket_ = queue_->after(delay, [this, work = std::move(work)] {
      queue_ = nullptr;
      work();
    });
  }

  void stop() {
    if (queue_) queue_->cancel(ticket_);
    queue_ = nullptr;
  }

  bool isPending() const { return queue_ != nullptr; }

 private:
  MainQueue* queue_ = nullptr;
  MainQueue::Ticket ticket_ = 0;
};

}  // namespace platform
