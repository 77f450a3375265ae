#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HTTPRequest {
  std::string url;
  /// With a body the request is a POST of JSON, without one a GET.
  std::optional<std::string> body;
};

struct HTTPResponse {
  /// Zero when no answer came.
  unsigned status = 0;
  /// Cut off after 256 KiB.
  std::string body;

  bool isSuccess() const { return status / 100 == 2; }
};

/// A request under way, on a connection of its own; both end with this object. It sends no cookies, follows no
/// redirects, and never makes the main thread wait.
class HTTPTask {
 public:
  using Completion = std::function<void(const HTTPResponse&)>;

  /// The completion runs later, on the main loop, and may destroy the task.
  HTTPTask(HTTPRequest, Completion);
  ~HTTPTask();
  HTTPTask(const HTTPTask&) = delete;
  HTTPTask& operator=(const HTTPTask&) = delete;

 private:
  class Exchange;
  std::shared_ptr<Exchange> exchange_;
};

}  // namespace platform
