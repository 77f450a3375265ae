/*
 * Supplies a scene delegate and a view controller for a connecting scene. A missing root URL only
 * brings a warning on the console; the scene is set up all the same.
 */
#include "app/app_delegate.h"

#include "app/scene_delegate.h"
#include "app/view_controller.h"
#include "platform/bundle.h"
#include "platform/console.h"
#include "settings/settings.h"

namespace zelto {

platform::UISceneConfiguration AppDelegate::applicationConfigurationForConnecting() {
  if (!Settings::rootUrl()) {
    platform::console().warn("no portal is configured: " + platform::Bundle::infoDictionaryFile().string() +
                             R"( must hold a JSON object such as {"API_BASE_URL": "app.portal.example"})");
  }
  return {std::make_unique<SceneDelegate>(), std::make_shared<ViewController>()};
}

}  // namespace zelto
