#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/url.h"
#include "platform/view_controller.h"

namespace platform {

inline constexpr std::string_view NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

struct NSUserActivity {
  std::string_view activityType;
  std::optional<URL> webpageURL;
};

struct UIApplicationShortcutItem {
  std::string type;
};

/// The links that one call of the program brings.
struct UISceneConnectionOptions {
  std::vector<NSUserActivity> userActivities;
  std::optional<UIApplicationShortcutItem> shortcutItem;
  std::vector<URL> URLContexts;

  /// Reads a command line, the program's name first. An option's value is never taken for a link.
  static UISceneConnectionOptions fromArguments(std::span<const std::string> arguments);
};

class UIWindowSceneDelegate {
 public:
  virtual ~UIWindowSceneDelegate() = default;

  /// The program's first call, before the window is made.
  virtual void sceneWillConnect(const UISceneConnectionOptions&) = 0;

  /// The links of later calls.
  virtual void sceneOpenURLContexts(const std::vector<URL>&) = 0;
  virtual void sceneContinue(const NSUserActivity&) = 0;
  virtual void windowScenePerformAction(const UIApplicationShortcutItem&) = 0;
};

struct UISceneConfiguration {
  std::unique_ptr<UIWindowSceneDelegate> delegate;
  std::shared_ptr<UIViewController> rootViewController;
};

}  // namespace platform
