/*
 * Tracks the launch, an installation or update, and the moves to background and foreground, for
 * the client that was passed in last. The observers are registered once in a process and find the
 * client through a shared weak pointer, so a newer client takes over without a second
 * registration, and one that has ended is not kept alive.
 */
#include "analytics/client/life_cycle.h"

#include "analytics/client/client.h"
#include "platform/bundle.h"
#include "platform/notification_center.h"
#include "platform/user_defaults.h"

namespace zelto::analytics {
namespace {

constexpr const char* versionKey = "AnalyticsLastVersion";

void trackVersionChange(Client& client) {
  const std::string version(platform::Bundle::version());
  // No stored version means an installation; "1.0" stored and "1.1" running means an update.
  const auto previous = platform::UserDefaults::standard().value<std::string>(versionKey);
  if (previous == version) return;
  if (previous) {
    client.track("Application Updated", {{"version", version}, {"previous_version", *previous}});
  } else {
    client.track("Application Installed", {{"version", version}});
  }
  // Remembered for the next launch, which then returns early if the version is still the same.
  platform::UserDefaults::standard().setValue(versionKey, version);
}

void trackOpened(Client& client, bool isFromBackground) {
  client.track("Application Opened", {{"version", platform::Bundle::version()}, {"from_background", isFromBackground}});
}

}  // namespace

void trackLifeCycle(Client& client) {
  static std::weak_ptr<Client> latest;
  static bool isLaunchTracked = false;
  // Set before the check below, because a later client must become the target even though the
  // launch is already tracked.
  latest = client.weak_from_this();
  if (std::exchange(isLaunchTracked, true)) return;

  trackVersionChange(client);
  trackOpened(client, false);

  auto& center = platform::NotificationCenter::standard();
  center.addObserver(platform::UIApplicationDidEnterBackgroundNotification, [](const auto&) {
    if (const auto current = latest.lock()) current->track("Application Backgrounded");
  });
  center.addObserver(platform::UIApplicationWillEnterForegroundNotification, [](const auto&) {
    if (const auto current = latest.lock()) trackOpened(*current, true);
  });
}

}  // namespace zelto::analytics
