#pragma once

#include <memory>
#include <optional>

#include "platform/json.h"

namespace zelto::analytics {

class Client;

/// An event as it goes on the wire: a JSON object.
using Event = platform::Json;

/// One step on an event's way through a client.
class Plugin {
 public:
  /// In the order in which an event passes them. A utility sees no events.
  enum class Stage { before, enrichment, destination, after, utility };

  virtual ~Plugin() = default;

  virtual Stage stage() const = 0;
  /// The plug-in has been added to `client`.
  virtual void configure(Client& client);
  /// The remote settings are known, or have changed.
  virtual void update(const platform::Json& /*settings*/) {}
  /// Returns the event to go on with, or none to drop it.
  virtual std::optional<Event> execute(std::optional<Event>);
  /// A client to which the plug-in was added is ending.
  virtual void shutdown() {}

 protected:
  /// The client to which the plug-in was added last, while that lives.
  std::shared_ptr<Client> client() const { return client_.lock(); }

 private:
  std::weak_ptr<Client> client_;
};

}  // namespace zelto::analytics
