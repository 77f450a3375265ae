/*
 * Runs ZeltoAnalytics against three collector endpoints and compares what arrives there. The
 * fixture points the configuration at the endpoints before a test body starts. Time moves when a
 * test advances the manual queue, and consent is whatever the test sets or answers, so the order
 * of setup, answer and events is fixed by the test. Results are read back from the collector after
 * deliverAll(), since events wait in queues before that.
 */
#include "analytics/zelto_analytics.h"

#include <gmock/gmock.h>

#include "analytics/idfa_collection.h"
#include "platform/notification_center.h"
#include "support/collector.h"
#include "support/configuration.h"
#include "support/fixed_consent.h"
#include "support/manual_queue.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Status = test::FixedConsent::AuthorizationStatus;
namespace collector = test::collector;

class AnalyticsSetUp : public testing::Test {
 protected:
  // Members are initialised before the constructor body runs, so endpoints is already filled in
  // here although it is declared further down.
  AnalyticsSetUp() { test::configure(endpoints); }

  // Moves the queue on by 10 seconds per poll, so that delayed work falls due, until the three
  // destinations together have nothing queued. Names read from the collector before this may be
  // incomplete.
  void deliverAll() {
    test::waitUntil("all is delivered", [&] {
      queue.advance(10s);
      return collector::queued("analytics") + collector::queued("app-analytics") + collector::queued("attribution") ==
             0;
    });
  }

  nlohmann::json endpoints = {{"ANALYTICS_ENDPOINT", collector::endpoint("analytics")},
                              {"APP_ANALYTICS_ENDPOINT", collector::endpoint("app-analytics")},
                              {"ATTRIBUTION_ENDPOINT", collector::endpoint("attribution")}};
  platform::NotificationCenter& center = platform::NotificationCenter::standard();
  test::ManualQueue queue;
  test::FixedConsent consent;
};

TEST_F(AnalyticsSetUp, AFirstRunReachesEveryDestinationOnce) {
  // The setup is put on the queue rather than run inside the notification, so it takes place at
  // queue.advance(), after the consent answer has been handled.
  center.addObserver(IDFAQueryComplete, [&](const auto&) {
    queue.async([] {
      ZeltoAnalytics::setupSegment();
      ZeltoAnalytics::setupSegmentAppsFlyerPlugin();
    });
  });
  ZeltoAnalytics::sendBiometricStatusEvent(false);
  EXPECT_EQ(ZeltoAnalytics::anonymousId(), std::nullopt);
  IDFACollection::shared().askForPermission();
  consent.answer(Status::authorized);
  queue.advance();
  ZeltoAnalytics::sendBiometricStatusEvent(true);
  ZeltoAnalytics::sendBiometricStatusEvent(false);
  deliverAll();

  // Of the three biometric reports, just the one made with true is expected. The first came before
  // setup, when there was no anonymous id either, and the false that follows the true adds no
  // event.
  const std::vector<std::string> tracked{"IDFAQuery", "Application Installed", "Application Opened",
                                         "Biometric Enabled"};
  EXPECT_EQ(collector::names("attribution"), tracked);
  auto events = collector::events("analytics");
  // The extra event is the one at index 0, which carries traits: 1 + 4 tracked names makes 5. The
  // attribution destination gets the 4 without it.
  EXPECT_EQ(events.size(), 1 + tracked.size());
  EXPECT_EQ(events, collector::events("app-analytics"));
  EXPECT_EQ(events[0]["traits"]["appsflyer_id"], ZeltoAnalytics::attributionId());
  EXPECT_EQ(events[1]["properties"]["result"], "authorized");
  for (auto& event : events) {
    EXPECT_EQ(event["anonymousId"], *ZeltoAnalytics::anonymousId());
    EXPECT_EQ(event["context"]["device"]["advertisingId"], consent.advertisingIdentifier());
  }
}

TEST_F(AnalyticsSetUp, RepeatedDuringUploadsLosesAndDoublesNothing) {
  consent.status = Status::denied;
  // Two hundred setups must give 200 identify events but a single install and a single first open.
  // Advancing within the loop lets uploads overlap with new events, where an entry could be lost
  // or sent twice.
  for (int round = 0; round < 200; ++round) {
    ZeltoAnalytics::setupSegment();
    queue.advance();
    test::desktop("collector.url");  // Lets the requests get under way.
  }
  center.post({platform::UIApplicationDidEnterBackgroundNotification});
  center.post({platform::UIApplicationWillEnterForegroundNotification});
  deliverAll();

  auto names = collector::names("analytics");
  // std::erase returns how many elements it removed, so this line checks the 200 and also strips
  // them for the comparisons below.
  EXPECT_EQ(std::erase(names, "identify"), 200);
  EXPECT_THAT(names, ElementsAre("Application Installed", "Application Opened", "Application Backgrounded",
                                 "Application Opened"));
  EXPECT_EQ(collector::names("attribution"), names);
  EXPECT_TRUE(queue.isIdle());
}

TEST_F(AnalyticsSetUp, AttributionWaitsForTheAnswer) {
  ZeltoAnalytics::setupSegment();
  queue.advance();
  // The plugin joins after setup has already tracked its events. Attribution is expected to hold
  // just the later biometric event, so earlier ones are not replayed to it.
  ZeltoAnalytics::setupSegmentAppsFlyerPlugin();
  ZeltoAnalytics::sendBiometricStatusEvent(false);
  deliverAll();
  EXPECT_THAT(collector::names("attribution"), ElementsAre("Biometric Disabled"));
}

TEST_F(AnalyticsSetUp, TheAnswerIsNotTrackedWhereAnalyticsAreOff) {
  // The three endpoints stay configured; this base URL alone turns analytics off. The answer must
  // still be announced to observers, while an idle queue shows that nothing was tracked.
  endpoints["API_BASE_URL"] = "appd.portal.example";
  test::configure(endpoints);
  bool isAnnounced = false;
  center.addObserver(IDFAQueryComplete, [&](const auto&) { isAnnounced = true; });
  IDFACollection::shared().askForPermission();
  consent.answer(Status::denied);
  EXPECT_TRUE(isAnnounced);
  EXPECT_TRUE(queue.isIdle());
}

TEST_F(AnalyticsSetUp, WithoutEndpointsNothingIsQueued) {
  test::configure();
  ZeltoAnalytics::setupSegment();
  queue.advance();
  EXPECT_TRUE(queue.isIdle());
  EXPECT_FALSE(exists(collector::queueFile("analytics")));
}

}  // namespace
}  // namespace zelto
