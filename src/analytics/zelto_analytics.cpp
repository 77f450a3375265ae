#include "analytics/zelto_analytics.h"

#include "analytics/client/client.h"
#include "analytics/client/destination.h"
#include "analytics/client/destination_filter.h"
#include "analytics/idfa_collection.h"
#include "platform/device.h"
#include "platform/tracking.h"
#include "settings/settings.h"

namespace zelto::ZeltoAnalytics {
namespace {

using namespace std::chrono_literals;
using analytics::Client;
using analytics::Destination;

struct State {
  std::shared_ptr<Client> analytics;
  bool hasAttributionDestination = false;
  bool biometricEventSent = false;
};

// Never destroyed: the client's timers and requests belong to a main loop that has ended by then, and its events are
// on disk already.
State& state() {
  static State& instance = *new State;
  return instance;
}

}  // namespace

void setupSegment() {
  const auto client = Client::make({.writeKey = Settings::segmentApiKey(),
                                    .endpoint = Settings::analyticsEndpoint(),
                                    .tracksLifeCycle = true,
                                    .flushAt = 3,
                                    .flushInterval = 10s});
  // The last client stays until the new one has taken over its outboxes.
  const auto previous = std::exchange(state().analytics, client);
  state().hasAttributionDestination = false;

  client->add(std::make_shared<analytics::DestinationFilter>());
  client->add({&IDFACollection::shared(), [](auto*) { /* Not the client's to delete. */ }});
  client->add(std::make_shared<Destination>("app-analytics", Settings::appAnalyticsEndpoint()));
  client->identify({{"appsflyer_id", attributionId()}});

  if (platform::trackingManager().isDetermined()) setupSegmentAppsFlyerPlugin();
}

void setupSegmentAppsFlyerPlugin() {
  if (!state().analytics || std::exchange(state().hasAttributionDestination, true)) return;
  state().analytics->add(std::make_shared<Destination>("attribution", Settings::attributionEndpoint()));
}

void sendBiometricStatusEvent(bool isEnabled) {
  if (!state().analytics || std::exchange(state().biometricEventSent, true)) return;
  state().analytics->track(isEnabled ? "Biometric Enabled" : "Biometric Disabled");
}

std::optional<std::string> anonymousId() {
  if (!state().analytics) return std::nullopt;
  return Client::anonymousId();
}

std::string attributionId() { return platform::installationIdentifier("AttributionIdentifier"); }

}  // namespace zelto::ZeltoAnalytics
