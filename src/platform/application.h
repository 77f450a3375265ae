#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {

class UIApplicationDelegate {
 public:
  virtual ~UIApplicationDelegate() = default;

  virtual UISceneConfiguration applicationConfigurationForConnecting() = 0;
};

/// Runs the application until its window closes or it is told to end, and gives the exit status. When it already runs
/// on this desktop, the command line goes to that instance instead.
int UIApplicationMain(int argc, char** argv, UIApplicationDelegate&);

namespace ProcessInfo {

/// This process's own command line, the program's name first.
const std::vector<std::string>& arguments();

}  // namespace ProcessInfo

}  // namespace platform
