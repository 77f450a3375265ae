/*
 * Switches to software rendering through environment variables when the system has no DRM render
 * node.
 */
#include "platform/linux/renderer.h"

#include <glib.h>
#include <glob.h>

#include <utility>

namespace platform {
namespace {

std::vector<const char*> variables;

bool hasGpu() {
  glob_t renderNodes{};
  const bool found = glob("/dev/dri/renderD*", GLOB_NOSORT, nullptr, &renderNodes) == 0;
  globfree(&renderNodes);
  return found;
}

}  // namespace

void chooseRenderer() {
  constexpr std::pair<const char*, const char*> software[] = {
      {"GSK_RENDERER", "cairo"},
      {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"},
      {"GDK_DEBUG", "gl-disable"},
  };
  if (hasGpu()) return;
  for (const auto& [name, value] : software) {
    // A variable that already exists, even with an empty value, is neither changed nor recorded,
    // so the list holds just what was added here.
    if (!g_getenv(name) && g_setenv(name, value, false)) variables.push_back(name);
  }
}

const std::vector<const char*>& rendererVariables() { return variables; }

}  // namespace platform
