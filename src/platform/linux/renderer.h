#pragma once

#include <vector>

namespace platform {

/// Picks software rendering where there is no GPU: emulating one costs a third more time and memory. It sets
/// environment variables, so it must run before the toolkit starts; a user's own values win.
void chooseRenderer();

/// The variables that `chooseRenderer` set. Other applications must not inherit them.
const std::vector<const char*>& rendererVariables();

}  // namespace platform
