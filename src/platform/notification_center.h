#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view UIApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackground";
inline constexpr std::string_view UIApplicationWillEnterForegroundNotification = "UIApplicationWillEnterForeground";

struct Notification {
  std::string_view name;
  std::map<std::string, std::string> userInfo;
};

class NotificationCenter {
 public:
  using Observer = std::function<void(const Notification&)>;

  static NotificationCenter& standard() {
    static NotificationCenter center;
    return center;
  }

  /// Observers stay for good; one that belongs to an object holds it through `whileAlive`.
  void addObserver(std::string_view name, Observer observer) {
    observers_[std::string(name)].push_back(std::move(observer));
  }

  /// The observers run before this returns.
  void post(const Notification& notification) {
    // A copy, since an observer may add another.
    for (const Observer& observer : std::vector(observers_[std::string(notification.name)])) observer(notification);
  }

 private:
  std::map<std::string, std::vector<Observer>> observers_;
};

}  // namespace platform
