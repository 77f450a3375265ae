/*
 * Feeds command lines to SceneDelegate and checks which launch link is recorded, and with how many
 * warnings. Each row is run as a separate launch: the recorded links are cleared, the arguments
 * become connection options, and the two static links are compared as text. Refused links leave
 * both empty and log one warning.
 */
#include "app/scene_delegate.h"

#include <gmock/gmock.h>

#include "support/recorded_console.h"

namespace zelto {
namespace {

std::string textOf(const std::optional<platform::URL>& link) { return link ? link->absoluteString() : ""; }

TEST(SceneDelegate, RecordsOnlyLaunchLinksThatLeadToThePortal) {
  // Fields left out of a row are empty strings and zero warnings. An accepted link under another
  // scheme is recorded as https, and the first of two links wins. The value after --testPassword
  // is no link, so it is passed over without a warning.
  const struct {
    std::vector<std::string> arguments;
    std::string universalLink, shortcutLink;
    std::size_t warnings = 0;
  } cases[] = {
      {{"https://app.portal.example/a?b#c"}, "https://app.portal.example/a?b#c"},
      {{"zelto://app.portal.example/a?b#c"}, "https://app.portal.example/a?b#c"},
      {{"other://portal.example/opened", "https://portal.example/universal"}, "https://portal.example/opened"},
      {{"--quick-action", "https://portal.example/pay"}, "", "https://portal.example/pay"},
      {{"--eula", "accept", "--testPassword", "https://portal.example/secret"}},
      {{"https://evil.example/"}, "", "", 1},
      {{"https://evil.example\\@portal.example/"}, "", "", 1},
      {{"zelto://closeSafariModal?url=1"}, "", "", 1},
      {{"file:///etc/passwd"}, "", "", 1},
      {{"--quick-action", "javascript:alert(1)//portal.example"}, "", "", 1},
      {{"--quick-action", "zelto://portal.example/"}, "", "", 1},
      {{"--quick-action", ""}, "", "", 1},
  };
  // Copies each row, because the program name is inserted into the arguments below and the table
  // is const.
  for (auto [arguments, universalLink, shortcutLink, warnings] : cases) {
    SCOPED_TRACE(arguments.back());
    const test::RecordedConsole console;
    // Both links are static and would otherwise carry over from the row before.
    SceneDelegate::universalLinkToLaunch = SceneDelegate::shortcutLinkToLaunch = std::nullopt;
    arguments.insert(arguments.begin(), "zelto");
    SceneDelegate().sceneWillConnect(platform::UISceneConnectionOptions::fromArguments(arguments));
    EXPECT_EQ(textOf(SceneDelegate::universalLinkToLaunch), universalLink);
    EXPECT_EQ(textOf(SceneDelegate::shortcutLinkToLaunch), shortcutLink);
    EXPECT_EQ(console.warnings.size(), warnings);
  }
}

}  // namespace
}  // namespace zelto
