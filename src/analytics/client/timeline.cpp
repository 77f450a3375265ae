/*
 * Keeps plug-ins sorted by stage and walks events along them. A plug-in before or among the
 * enrichments can change or drop the event for those behind it; a destination's result is ignored.
 */
#include "analytics/client/timeline.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zelto::analytics {

Timeline::~Timeline() {
  for (const auto& plugin : plugins_) plugin->shutdown();
}

void Timeline::add(std::shared_ptr<Plugin> plugin) {
  // upper_bound puts a plug-in behind those of its own stage, which keeps the order of adding.
  const auto place = std::ranges::upper_bound(plugins_, plugin->stage(), {}, &Plugin::stage);
  plugins_.insert(place, std::move(plugin));
}

void Timeline::update(const platform::Json& settings) const {
  for (const auto& plugin : plugins_) plugin->update(settings);
}

void Timeline::process(Event event) const {
  std::optional<Event> current(std::in_place, std::move(event));
  for (const auto& plugin : plugins_) {
    // Utilities sort last, so nothing behind the first one could want the event.
    if (!current || plugin->stage() == Plugin::Stage::utility) return;
    if (plugin->stage() == Plugin::Stage::destination) {
      plugin->execute(current);  // A copy: what one destination does with an event is nothing to the others.
    } else {
      current = plugin->execute(std::move(current));
    }
  }
}

}  // namespace zelto::analytics
