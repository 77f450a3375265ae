/*
 * Keeps random identifiers in the user defaults: the first request for a key makes and stores one,
 * and later requests read it back.
 */
#include "platform/device.h"

#include "platform/text.h"
#include "platform/user_defaults.h"

namespace platform {

std::string UIDevice::identifierForVendor() { return installationIdentifier("VendorIdentifier"); }

std::string installationIdentifier(const std::string& key) {
  if (auto kept = UserDefaults::standard().value<std::string>(key)) return *kept;
  std::string identifier = makeUUID();
  UserDefaults::standard().setValue(key, identifier);
  return identifier;
}

}  // namespace platform
