/*
 * Delays work with one-shot GLib timeouts, whose source ids serve as the tickets.
 */
#include "platform/main_queue.h"

#include <glib.h>

#include "platform/replaceable.h"

namespace platform {
namespace {

class GLibMainQueue final : public MainQueue {
 public:
  Ticket after(Duration delay, Work work) override {
    const GSourceFunc run = [](gpointer due) {
      (*static_cast<Work*>(due))();
      return G_SOURCE_REMOVE;
    };
    // GLib calls this both after the work has run and when the source is cancelled, so the heap
    // copy is freed once either way.
    const GDestroyNotify release = [](gpointer done) { delete static_cast<Work*>(done); };
    return g_timeout_add_full(G_PRIORITY_DEFAULT, delay.count(), run, new Work(std::move(work)), release);
  }

  void cancel(Ticket ticket) override { g_source_remove(ticket); }

  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace

MainQueue& mainQueue() { return Replacement<MainQueue>::orElse<GLibMainQueue>(); }

}  // namespace platform
