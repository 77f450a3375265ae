#pragma once

#include <string>
#include <vector>

#include "analytics/client/event_queue.h"
#include "platform/files.h"
#include "support/desktop.h"

/// The two ends of an analytics destination. Its endpoint is the desktop's collector, under the destination's name.
namespace test::collector {

inline std::string endpoint(const std::string& destination) { return desktop("collector.url", "/" + destination); }
inline nlohmann::json events(const std::string& destination) { return desktop("collector.events", "/" + destination); }

/// The names of the accepted events; for one without a name, its type.
inline std::vector<std::string> names(const std::string& destination) {
  std::vector<std::string> names;
  for (const auto& event : events(destination)) names.push_back(event.value("event", event["type"]));
  return names;
}

inline std::filesystem::path queueFile(const std::string& destination) {
  return platform::dataDirectory() / (destination + "-queue.sqlite");
}

inline std::size_t queued(const std::string& destination) {
  return zelto::analytics::EventQueue(queueFile(destination)).size();
}

}  // namespace test::collector
