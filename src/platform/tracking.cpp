/*
 * Checks consent on every call, so the identifier stops being handed out once authorization is
 * gone.
 */
#include "platform/tracking.h"

#include "platform/device.h"

namespace platform {

std::string ATTrackingManager::advertisingIdentifier() const {
  if (!isAuthorized()) return "00000000-0000-0000-0000-000000000000";
  return installationIdentifier("AdvertisingIdentifier");
}

}  // namespace platform
