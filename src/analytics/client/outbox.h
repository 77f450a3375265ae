#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/client/configuration.h"
#include "analytics/client/event_queue.h"
#include "analytics/client/plugin.h"
#include "platform/http.h"
#include "platform/main_queue.h"

namespace zelto::analytics {

/// A destination's queue and its upload, one batch at a time. An empty outbox has no timer and no connection.
class Outbox {
 public:
  /// Clients that live at the same time share a destination's outbox. So a new client takes over the upload under way,
  /// whose events it would otherwise send again, and the pause after a failure.
  static std::shared_ptr<Outbox> open(const std::string& destination, const std::string& endpoint,
                                      const Configuration&);

  Outbox(const std::string& destination, const std::string& endpoint, Configuration);

  void add(const Event&);

 private:
  void scheduleUpload();
  void uploadAfter(platform::MainQueue::Duration);
  void upload();
  void didUpload(std::int64_t lastId, const platform::HTTPResponse&);

  std::string url_;
  Configuration configuration_;
  EventQueue queue_;
  /// The pause since the last upload, if that failed.
  std::optional<std::chrono::seconds> backOff_;
  platform::Timer timer_;
  std::optional<platform::HTTPTask> upload_;
};

}  // namespace zelto::analytics
