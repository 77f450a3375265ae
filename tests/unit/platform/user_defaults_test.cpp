/*
 * Checks that an unreadable preferences file is moved aside with a warning, and that values set
 * afterwards last.
 */
#include "platform/user_defaults.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/recorded_console.h"

namespace platform {
namespace {

TEST(UserDefaults, SetAsideACorruptFileAndKeepNewValuesAcrossLaunches) {
  test::RecordedConsole console;
  const auto file = dataDirectory() / "preferences.json";
  writeFile(file, R"({"choice": 3, )");

  UserDefaults first(file);
  EXPECT_FALSE(first.value<std::int64_t>("choice"));
  first.setValue("choice", 4);
  first.setValue("flag", true);

  // Reads the same file afresh, as the next launch would.
  const UserDefaults second(file);
  EXPECT_EQ(second.value<std::int64_t>("choice"), 4);
  EXPECT_EQ(second.value<bool>("flag"), true);
  // Types are kept apart: true is not read as the number 1.
  EXPECT_FALSE(second.value<std::int64_t>("flag"));
  EXPECT_EQ(readFile(file.string() + ".corrupt"), R"({"choice": 3, )");
  EXPECT_THAT(console.warnings, testing::ElementsAre(testing::HasSubstr(file.string())));
  EXPECT_EQ(status(dataDirectory()).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace platform
