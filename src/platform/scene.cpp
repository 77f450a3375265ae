/*
 * Sorts a command line's links in one pass that judges each argument by the one before it: https
 * links become browsing activities, other schemes URL contexts.
 */
#include "platform/scene.h"

#include "platform/console.h"

namespace platform {

UISceneConnectionOptions UISceneConnectionOptions::fromArguments(std::span<const std::string> arguments) {
  UISceneConnectionOptions options;
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& previous = arguments[index - 1];
    if (previous == "--quick-action") options.shortcutItem = {arguments[index]};
    // In `--quick-action a:b` the second word is no link, and a word without a colon is skipped
    // without a warning.
    if (previous.starts_with("--") || arguments[index].find(':') == std::string::npos) continue;

    const auto url = URL::parse(arguments[index]);
    if (!url || !url->scheme()) {
      console().warn("ignored a link that is not an address");
    } else if (url->scheme() == "https") {
      options.userActivities.push_back({NSUserActivityTypeBrowsingWeb, url});
    } else {
      options.URLContexts.push_back(*url);
    }
  }
  return options;
}

}  // namespace platform
