/*
 * Marks events with the destinations that must not have them, by rules rebuilt at each settings
 * update. Destination::execute() reads the marks; the event itself goes on, so the other
 * destinations still get it.
 */
#include "analytics/client/destination_filter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/client/destination.h"

namespace zelto::analytics {

using platform::Json;

void DestinationFilter::update(const Json& settings) {
  rules_.clear();
  const auto listed = settings.find("destinationFilters");
  if (listed == settings.end()) return;
  for (const Json& rule : *listed) {
    try {
      // at() throws for a missing member and get() for a wrong type, both before push_back, so no
      // half-read rule is kept.
      rules_.push_back({rule.at("destination").get<std::string>(), rule.at("drop").get<decltype(Rule::drop)>()});
    } catch (const Json::exception&) {
      continue;  // The other rules hold all the same.
    }
  }
}

std::optional<Event> DestinationFilter::execute(std::optional<Event> event) {
  for (const Rule& rule : rules_) {
    if (event && rule.matches(*event)) (*event)[Destination::exclusions][rule.destination] = true;
  }
  return event;
}

// contains() must come first, since operator[] on a const object requires the key to exist.
bool DestinationFilter::Rule::matches(const Event& event) const {
  return std::ranges::all_of(
      drop, [&](const auto& wanted) { return event.contains(wanted.first) && event[wanted.first] == wanted.second; });
}

}  // namespace zelto::analytics
