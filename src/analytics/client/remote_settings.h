#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "analytics/client/configuration.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/main_queue.h"

namespace zelto::analytics {

/// The project's settings: at first those that were fetched last, then the server's, if it has any to give.
class RemoteSettings {
 public:
  RemoteSettings(const Configuration&, std::function<void()> didChange);

  /// Always an object.
  const platform::Json& current() const { return current_; }

 private:
  bool adopt(const std::string& text);
  void didFetch(const platform::HTTPResponse&);

  platform::Json current_ = platform::Json::object();
  std::function<void()> didChange_;
  platform::Timer start_;
  std::optional<platform::HTTPTask> fetch_;
};

}  // namespace zelto::analytics
