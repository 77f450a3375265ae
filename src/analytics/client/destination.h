#pragma once

#include <string>

#include "analytics/client/plugin.h"

namespace zelto::analytics {

class Outbox;

/// Sends events to one service. Without an endpoint it neither queues nor sends.
class Destination final : public Plugin {
 public:
  /// The member of an event that lists, by name, the destinations that must not have it. It never goes on the wire.
  static constexpr const char* exclusions = "excludedDestinations";

  Destination(std::string name, std::optional<std::string> endpoint);

  Stage stage() const override { return Stage::destination; }
  void configure(Client&) override;
  std::optional<Event> execute(std::optional<Event>) override;

 private:
  std::string name_;
  std::optional<std::string> endpoint_;
  std::shared_ptr<Outbox> outbox_;
};

}  // namespace zelto::analytics
