/*
 * Writes the events it is given to the outbox of its name, unless an event's exclusions list that
 * name.
 */
#include "analytics/client/destination.h"

#include <nlohmann/json.hpp>

#include "analytics/client/client.h"
#include "analytics/client/outbox.h"

namespace zelto::analytics {

Destination::Destination(std::string name, std::optional<std::string> endpoint)
    : name_(std::move(name)), endpoint_(std::move(endpoint)) {}

void Destination::configure(Client& client) {
  Plugin::configure(client);
  if (endpoint_) outbox_ = Outbox::open(name_, *endpoint_, client.configuration());
}

std::optional<Event> Destination::execute(std::optional<Event> event) {
  // Where nothing is excluded, operator[] adds a null member, on which contains() is false; the
  // erase below takes it off again.
  if (!outbox_ || !event || (*event)[exclusions].contains(name_)) return std::nullopt;
  event->erase(exclusions);
  outbox_->add(*event);
  return event;
}

}  // namespace zelto::analytics
