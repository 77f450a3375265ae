#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zelto::analytics {

struct Configuration {
  std::string writeKey;
  /// The base address of the client's own destination and of the remote settings.
  std::optional<std::string> endpoint;
  bool tracksLifeCycle = false;
  /// An upload starts when this many events are queued, or this long after the first of them.
  std::size_t flushAt = 1;
  std::chrono::seconds flushInterval{};
};

}  // namespace zelto::analytics
