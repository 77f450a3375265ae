/*
 * Checks that the event queue keeps its promises when things go wrong: a killed process, a full
 * queue, a damaged file, a lost table and a path that cannot be used. Most tests open the same
 * database file, often through a temporary queue that is closed again at the end of its statement.
 */
#include "analytics/client/event_queue.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>

#include "platform/files.h"
#include "support/recorded_console.h"

namespace zelto::analytics {
namespace {

std::filesystem::path file() { return platform::dataDirectory() / "queue.sqlite"; }

TEST(EventQueue, KeepsAnEventThroughSigkill) {
  const auto appendAndDie = [] {
    EventQueue queue(file());
    queue.append("kept");
    // SIGKILL cannot be caught and no destructor runs, so the event survives only if append itself
    // has stored it. EXPECT_EXIT does this in a child process.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(appendAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(EventQueue(file()).oldest(1).at(0).event, "kept");
}

TEST(EventQueue, DropsTheOldestWhenFull) {
  EventQueue queue(file());
  for (int number = 1; number <= 10'002; ++number) queue.append(std::to_string(number));
  EXPECT_EQ(queue.size(), 10'000);
  // Of 10,002 events the newest 10,000 stay, so 1 and 2 are gone.
  EXPECT_EQ(queue.oldest(1).at(0).event, "3");
}

TEST(EventQueue, SetsACorruptFileAsideAndGoesOn) {
  const struct {
    const char* damage;
    std::size_t from;
  } cases[] = {{"the header", 0}, {"the table, which shows only in use", 4096}};
  for (const auto& [damage, from] : cases) {
    SCOPED_TRACE(damage);
    test::RecordedConsole console;
    EventQueue(file()).append("lost");
    std::string content = *platform::readFile(file());
    // Overwrites 4096 bytes with as many others, so the file keeps its length.
    platform::writeFile(file(), content.replace(from, 4096, 4096, 'x'));

    EventQueue(file()).append("fresh");
    EXPECT_EQ(EventQueue(file()).oldest(1).at(0).event, "fresh");
    EXPECT_THAT(console.warnings, testing::ElementsAre(testing::HasSubstr("set aside")));
    // Removal succeeds only if the damaged file was really kept, and it clears the way for the
    // next case.
    EXPECT_TRUE(std::filesystem::remove(file().string() + ".corrupt"));
  }
}

TEST(EventQueue, AnUploadFromBeforeARecoveryRemovesNoLaterEvent) {
  const test::RecordedConsole console;
  EventQueue queue(file());
  queue.append("uploading");
  const auto uploaded = queue.oldest(1).at(0).id;

  sqlite3* vandal = nullptr;
  sqlite3_open(file().c_str(), &vandal);
  ASSERT_EQ(sqlite3_exec(vandal, "DROP TABLE events", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(vandal);

  queue.append("later");
  // If the recovered table gave out the old ids again, "later" could have the uploaded id and be
  // removed here.
  queue.removeThrough(uploaded);
  EXPECT_EQ(queue.size(), 1);
}

TEST(EventQueue, WorksInMemoryWhereItCannotWrite) {
  test::RecordedConsole console;
  EventQueue queue(file() / "no/such/folder");
  queue.append("held");
  EXPECT_EQ(queue.size(), 1);
  EXPECT_EQ(console.warnings.size(), 1);
}

}  // namespace
}  // namespace zelto::analytics
