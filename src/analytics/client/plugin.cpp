/*
 * Gives plug-ins their defaults: hold the client weakly, as it owns them, and pass events on
 * unchanged.
 */
#include "analytics/client/plugin.h"

#include <nlohmann/json.hpp>

#include "analytics/client/client.h"

namespace zelto::analytics {

void Plugin::configure(Client& client) { client_ = client.weak_from_this(); }

std::optional<Event> Plugin::execute(std::optional<Event> event) { return event; }

}  // namespace zelto::analytics
