#pragma once

#include <array>
#include <optional>

#include "platform/scene.h"

namespace zelto {

/// Receives the links that launch the application or reach it later. Only app-bound ones are followed: a foreign launch
/// link would fail and be retried for ever, and a `javascript:` one would run in the portal.
class SceneDelegate final : public platform::UIWindowSceneDelegate {
 public:
  /// The launch's links. Every load of the start address loads them instead, until they are spent.
  static inline std::optional<platform::URL> universalLinkToLaunch, shortcutLinkToLaunch;
  /// The last link that arrived while tracking consent was undecided. It goes before those two until a page has loaded.
  static inline std::optional<platform::URL> linkAwaitingConsent;

  /// The links that take the place of the start address. The first one present wins.
  static std::array<std::optional<platform::URL>*, 3> linksToLaunch() {
    return {&linkAwaitingConsent, &universalLinkToLaunch, &shortcutLinkToLaunch};
  }
  /// Forgets a link that led to a download, a sheet or another application. It would lead there again at every load.
  static void spend(const platform::URL& link);

  void sceneWillConnect(const platform::UISceneConnectionOptions&) override;
  void sceneOpenURLContexts(const std::vector<platform::URL>&) override;
  void sceneContinue(const platform::NSUserActivity&) override;
  void windowScenePerformAction(const platform::UIApplicationShortcutItem&) override;
};

}  // namespace zelto
