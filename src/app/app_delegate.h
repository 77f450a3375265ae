/*
 * Supplies the scene configuration when the platform asks for one.
 */
#pragma once

#include "platform/application.h"

namespace zelto {

class AppDelegate final : public platform::UIApplicationDelegate {
 public:
  platform::UISceneConfiguration applicationConfigurationForConnecting() override;
};

}  // namespace zelto
