#pragma once

#include <optional>

#include "platform/scene.h"

namespace zelto {

/// Receives the links that launch the application or reach it later. Only app-bound ones are followed: a foreign launch
/// link would fail and be retried for ever, and a `javascript:` one would run in the portal.
class SceneDelegate final : public platform::UIWindowSceneDelegate {
 public:
  /// The launch's links. They are never cleared: every load of the start address loads them instead.
  static inline std::optional<platform::URL> universalLinkToLaunch, shortcutLinkToLaunch;
  /// The last link that arrived while tracking consent was undecided. It goes before those two until a page has loaded.
  static inline std::optional<platform::URL> linkAwaitingConsent;

  void sceneWillConnect(const platform::UISceneConnectionOptions&) override;
  void sceneOpenURLContexts(const std::vector<platform::URL>&) override;
  void sceneContinue(const platform::NSUserActivity&) override;
  void windowScenePerformAction(const platform::UIApplicationShortcutItem&) override;
};

}  // namespace zelto
