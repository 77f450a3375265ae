/*
 * Stamps tracked and identifying events with an id, the installation's identifier, the time and
 * the app's name and version, then hands them to the timeline, which takes them through the
 * plug-ins. A plug-in must be added before the events it is to see, since nothing is replayed to a
 * late one.
 */
#include "analytics/client/client.h"

#include "analytics/client/destination.h"
#include "analytics/client/life_cycle.h"
#include "analytics/client/timestamp.h"
#include "platform/bundle.h"
#include "platform/device.h"
#include "platform/text.h"

namespace zelto::analytics {

using platform::Json;

std::shared_ptr<Client> Client::make(Configuration configuration) {
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<Client> client(new Client(std::move(configuration)));
  client->add(std::make_shared<Destination>("analytics", client->configuration_.endpoint));
  return client;
}

Client::Client(Configuration configuration)
    : configuration_(std::move(configuration)),
      settings_(configuration_, [this] { timeline_.update(settings_.current()); }) {
  // Put off until a shared_ptr owns the client: weak_from_this() in trackLifeCycle would be empty
  // during construction.
  if (configuration_.tracksLifeCycle) lifeCycleStart_.start({}, [this] { trackLifeCycle(*this); });
}

void Client::add(std::shared_ptr<Plugin> plugin) {
  plugin->configure(*this);
  // Brings a late plug-in up to the settings known so far; later changes reach it through the
  // timeline.
  plugin->update(settings_.current());
  timeline_.add(std::move(plugin));
}

void Client::track(const std::string& name, Json properties) {
  process({{"type", "track"}, {"event", name}, {"properties", std::move(properties)}});
}

void Client::identify(Json traits) { process({{"type", "identify"}, {"traits", std::move(traits)}}); }

std::string Client::anonymousId() { return platform::installationIdentifier("AnalyticsAnonymousIdentifier"); }

void Client::process(Event event) {
  event["messageId"] = platform::makeUUID();
  event["anonymousId"] = anonymousId();
  event["timestamp"] = timestamp();
  event["context"]["app"] = {{"namespace", platform::Bundle::identifier}, {"version", platform::Bundle::version()}};
  timeline_.process(std::move(event));
}

}  // namespace zelto::analytics
