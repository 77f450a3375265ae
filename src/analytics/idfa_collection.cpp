/*
 * Asks for consent to tracking, announces the answer, and writes the consent state with an
 * identifier into events that have a context object. One shared instance serves successive clients
 * as their plug-in, and client() gives the one it was added to last.
 */
#include "analytics/idfa_collection.h"

#include "analytics/client/client.h"
#include "platform/device.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/tracking.h"
#include "settings/settings.h"

namespace zelto {
namespace {

using Status = platform::ATTrackingManager::AuthorizationStatus;

const char* toString(Status status) {
  switch (status) {
    case Status::notDetermined: return "notDetermined";
    case Status::restricted: return "restricted";
    case Status::denied: return "denied";
    case Status::authorized: return "authorized";
  }
  // Reached only by a value outside the enumerators; leaving out a default case lets compilers
  // warn when a new one is not handled.
  return "unknown";
}

// Takes the place of the advertising identifier in events as long as tracking is not authorized.
std::string fallbackValue() { return platform::UIDevice::identifierForVendor(); }

}  // namespace

IDFACollection& IDFACollection::shared() {
  static IDFACollection instance;
  return instance;
}

void IDFACollection::askForPermission() {
  platform::trackingManager().requestTrackingAuthorization([this](Status status) {
    platform::NotificationCenter::standard().post({IDFAQueryComplete, {{"status", toString(status)}}});
    // The notification has gone out by now, so observers learn the answer even with analytics
    // turned off.
    if (!Settings::isSegmentEnabled()) return;
    // Behind whatever the observers have queued, which sets up the client that is to track this.
    platform::mainQueue().async([this, status] {
      // client() is asked here and not before queuing, so that it finds a client made in between.
      if (const auto current = client()) current->track("IDFAQuery", {{"result", toString(status)}});
    });
  });
}

std::optional<analytics::Event> IDFACollection::execute(std::optional<analytics::Event> event) {
  if (!event || !event->contains("context") || !event->at("context").is_object()) return event;

  const platform::ATTrackingManager& consent = platform::trackingManager();
  const platform::Json device = {
      {"adTrackingEnabled", consent.isAuthorized()},
      {"advertisingId", consent.isAuthorized() ? consent.advertisingIdentifier() : fallbackValue()},
      {"trackingStatus", toString(consent.trackingAuthorizationStatus())},
  };
  // merge_patch keeps the context's other members, such as app, and any further members of an
  // existing device object.
  event->at("context").merge_patch({{"device", device}});
  return event;
}

}  // namespace zelto
