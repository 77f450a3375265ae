/*
 * Runs the analytics client against the desktop's collector, with two kinds of time. Timers follow
 * the manual queue, so delays are checked to the millisecond, while uploads and answers need real
 * time and are awaited by running the main loop. Events wait in a queue file that outlives the
 * client, so calling start again in a test acts as a relaunch with the same stored state.
 */
#include "analytics/client/client.h"

#include <gmock/gmock.h>

#include "analytics/client/destination.h"
#include "analytics/client/destination_filter.h"
#include "platform/user_defaults.h"
#include "support/collector.h"
#include "support/manual_queue.h"

namespace zelto::analytics {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using testing::ElementsAre;
namespace collector = test::collector;

class AnalyticsClient : public testing::Test {
 protected:
  void start(bool tracksLifeCycle = false) {
    // Assigning alone would build the new client before releasing the old one, and both would be
    // at work on the same stored events.
    client.reset();
    client = Client::make({"key", collector::endpoint("analytics"), tracksLifeCycle, 3, 10s});
    client->add(std::make_shared<DestinationFilter>());
    queue.advance();
  }

  /// Expects an upload to start after exactly `delay`: then the outbox's timer is gone.
  void expectUploadAfter(std::chrono::milliseconds delay) {
    // One millisecond early the timer must still be pending; the next millisecond must use it up.
    queue.advance(delay - 1ms);
    EXPECT_FALSE(queue.isIdle());
    queue.advance(1ms);
    EXPECT_TRUE(queue.isIdle());
  }

  void waitForBackOff() {
    // Manual time stands still here, so a timer can only appear because the answer to the upload
    // has been handled.
    test::waitUntil("a retry is due", [&] { return !queue.isIdle(); });
  }
  void waitUntilSent() {
    test::waitUntil("the queue is empty", [] { return collector::queued("analytics") == 0; });
  }

  // Declared before the client, so it is destroyed after it.
  test::ManualQueue queue;
  std::shared_ptr<Client> client;
};

TEST_F(AnalyticsClient, UploadsAtThreeEventsOrAfterTenSecondsAndThenRests) {
  start();
  EXPECT_TRUE(queue.isIdle());
  client->track("one", {{"plan", "gold"}});
  queue.advance(4s);
  client->track("two");
  // The first event sets the time: 4 s have passed since it, so 6 s remain of the ten. The second
  // event does not start the wait anew.
  expectUploadAfter(6s);
  waitUntilSent();
  for (const char* name : {"three", "four", "five"}) client->track(name);
  // Three events fill a batch, so no time has to pass.
  queue.advance();
  waitUntilSent();
  EXPECT_TRUE(queue.isIdle());
  EXPECT_THAT(collector::names("analytics"), ElementsAre("one", "two", "three", "four", "five"));

  Json body = test::desktop("collector.batches")[0]["json"];
  EXPECT_EQ(body["writeKey"], "key");
  // The manual clock starts at 1,800,000,000 s after 1970, which is 08:00:00 here. The first event
  // carries that time, and its batch leaves 10 s later.
  EXPECT_EQ(body["sentAt"], "2027-01-15T08:00:10.000Z");
  EXPECT_EQ(body["batch"][0]["timestamp"], "2027-01-15T08:00:00.000Z");
  EXPECT_EQ(body["batch"][0]["properties"]["plan"], "gold");
  EXPECT_NE(body["batch"][0]["messageId"], body["batch"][1]["messageId"]);
}

TEST_F(AnalyticsClient, KeepsEventsAndBacksOffUntilTheServerTakesThem) {
  start();
  client->track("kept");
  const struct {
    int status;  // Zero is an outage.
    // The wait before the upload that meets this row's status. The first is the usual delay after
    // an event; the others are pauses earned by the row before, doubling from 10 s to 160 s and
    // then stopping at 300 s instead of 320 s.
    std::chrono::seconds after;
  } failures[] = {{500, 10s}, {0, 10s}, {429, 20s}, {302, 40s}, {503, 80s}, {0, 160s}, {0, 300s}};
  for (const auto& [status, after] : failures) {
    test::desktop("collector.outage", status == 0);
    test::desktop("collector.respond", status);
    expectUploadAfter(after);
    waitForBackOff();
    client->track("more");  // Does not cut the pause short.
  }
  test::desktop("collector.outage", false);
  test::desktop("collector.respond", 200);
  start();
  waitUntilSent();
  const Json accepted = collector::events("analytics");
  // The event "kept" and one "more" for each of the seven failures.
  EXPECT_EQ(accepted.size(), 8);
  EXPECT_EQ(accepted[0], test::desktop("collector.batches")[0]["json"]["batch"][0]);
}

TEST_F(AnalyticsClient, DropsARefusedBatchButNoLaterEvent) {
  test::desktop("collector.respond", 400);
  start();
  client->track("refused");
  queue.advance(10s);
  client->track("during the upload");
  // Two events were queued, so a count of one means that the refused one is gone and the later one
  // stayed.
  test::waitUntil("the refusal", [] { return collector::queued("analytics") == 1; });
  test::desktop("collector.respond", 200);
  expectUploadAfter(10s);
  waitUntilSent();
  EXPECT_THAT(collector::names("analytics"), ElementsAre("during the upload"));
}

TEST_F(AnalyticsClient, FiltersEachDestinationByFetchedAndThenCachedRules) {
  // The first three entries are not usable rules. They must drop nothing and must not keep the
  // rules after them from working.
  test::desktop("collector.settings", Json::parse(R"({"destinationFilters": [
      7, {"destination": "analytics"}, {"destination": "analytics", "drop": {"event": 1}},
      {"destination": "analytics", "drop": {"type": "track", "event": "private"}},
      {"destination": "other", "drop": {"type": "identify"}}]})"));
  const auto sendAll = [&] {
    client->add(std::make_shared<Destination>("other", collector::endpoint("other")));
    client->track("private");
    client->track("public");
    client->identify(Json::object());
    queue.advance(10s);
    test::waitUntil("both uploads", [] { return collector::queued("analytics") + collector::queued("other") == 0; });
  };
  start();
  test::waitUntil("the settings", [] { return exists(platform::cacheDirectory() / "analytics-settings.json"); });
  EXPECT_EQ(test::desktop("collector.requests")[0]["path"], "/analytics/v1/projects/key/settings");
  sendAll();
  // This answer holds no rules, so the second round can only filter alike by those cached in the
  // first.
  test::desktop("collector.settings", "<html>");
  start();
  sendAll();
  EXPECT_THAT(collector::names("analytics"), ElementsAre("public", "identify", "public", "identify"));
  EXPECT_THAT(collector::names("other"), ElementsAre("private", "public", "private", "public"));
  EXPECT_FALSE(collector::events("other")[0].contains(Destination::exclusions));
}

TEST_F(AnalyticsClient, TracksAnUpdateAndLeavesNoTimerWhenItEnds) {
  platform::UserDefaults::standard().setValue("AnalyticsLastVersion", std::string("0.9"));
  start(true);
  client.reset();
  EXPECT_TRUE(queue.isIdle());
  start(true);
  expectUploadAfter(10s);
  waitUntilSent();
  // The two starts together give one event of each name, so the update is not reported again.
  EXPECT_THAT(collector::names("analytics"), ElementsAre("Application Updated", "Application Opened"));
}

}  // namespace
}  // namespace zelto::analytics
