// The figures that need the application's inside: its clock, so that 200 retries do not take 20 minutes, or one call.

#include <unistd.h>

#include <cstdio>

#include "analytics/client/client.h"
#include "analytics/client/destination.h"
#include "analytics/idfa_collection.h"
#include "support/configuration.h"
#include "support/screen.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using namespace test;

class Cost : public Screen {
 protected:
  // Returns the median, which a few slow runs cannot shift as they would a mean. The work runs
  // 2001 times, so it has to be repeatable.
  static double microsecondsOf(const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < 2001; ++run) {
      const auto start = std::chrono::steady_clock::now();
      work();
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // With 2001 sorted times the index is 1000, which has 1000 values on either side.
    return times[times.size() / 2];
  }

  // Compares the process's memory early and late in a long series. Start-up costs fall into the
  // first reading, so the growth shows what the repeated rounds leave behind.
  static void reportGrowth(const char* what, const std::function<void()>& round) {
    const auto megabytesAfter = [&](int rounds) {
      for (int count = 0; count < rounds; ++count) round();
      // Five seconds of real time, spent in the waiting helper and not in a sleep, before the
      // memory is read.
      const auto settled = std::chrono::steady_clock::now() + 5s;
      waitUntil("the engine settles", [&] { return std::chrono::steady_clock::now() > settled; });
      return desktop("processes.megabytes", getpid()).get<double>();
    };
    // The rounds add up: 20 before the first reading and 180 more before the second make 200. The
    // two initialisers run in this order.
    const double early = megabytesAfter(20), late = megabytesAfter(180);
    // From 100 to 108 MB this prints +8.0%. The target is only printed, so a higher figure does
    // not fail the test.
    std::printf("* Memory after 20 and 200 %s: %.0f and %.0f MB, %+.1f%% (target 10%%); web processes: %zu\n", what,
                early, late, (late / early - 1) * 100, desktop("processes.named", getpid(), "WebKitWebProcess").size());
  }

  void request(const std::string& address) {
    // Asks for the decision directly, without a page that would have to follow a link.
    static_cast<platform::WKNavigationDelegate&>(*screen).webViewDecidePolicy(*screen->webView, {url(address)});
  }
};

TEST_F(Cost, Decision) {
  std::vector<std::string> banks;
  // One bank for each letter, from "a-bank.example" to "z-bank.example". The list of banks is
  // computed once at its first use, so it is configured before the launch.
  for (char letter = 'a'; letter <= 'z'; ++letter) banks.push_back(letter + std::string("-bank.example"));
  configure({{"BANK_DOMAINS", banks}});
  launchOn("");
  // Only the last of the fifteen handlers decides this one.
  const double time = microsecondsOf([&] { request("https://frames.outside.example/widget?account=1#top"); });
  std::printf("* A decision through both chains, with 26 banks: %.1f µs (target 50)\n", time);
}

TEST_F(Cost, Tracking) {
  const std::string collector = desktop("collector.url");
  // An interval of 10 seconds and a threshold of 3 events mean that the measured calls also cross
  // the point where a queue is flushed.
  const auto client =
      analytics::Client::make({.writeKey = "bench", .endpoint = collector, .flushAt = 3, .flushInterval = 10s});
  client->add({&IDFACollection::shared(), [](auto*) {}});
  // These two destinations and the client's own make up the three queues.
  for (const char* name : {"app-analytics", "attribution"}) {
    client->add(std::make_shared<analytics::Destination>(name, collector));
  }
  const double time = microsecondsOf([&] { client->track("Measured", {{"result", "yes"}}); });
  std::printf("* Tracking an event into three queues: %.0f µs (target 1000)\n", time);
}

TEST_F(Cost, FailedLoads) {
  const std::string collector = desktop("collector.url");
  configure({{"ANALYTICS_ENDPOINT", collector}});
  // The outage begins before the launch, so that the very first load fails as well.
  desktop("web.outage", true);
  launch();
  reportGrowth("failed loads", [&] {
    // Both conditions are needed: the bar stands at its starting value, and the engine has stopped
    // trying.
    waitUntil("the load fails",
              [&] { return screen->progressView->progress() == 0.05F && !screen->webView->isLoading(); });
    // Moves the application's clock past the pause before the next attempt. At 6 seconds a round,
    // 200 rounds would take 20 minutes of real time.
    queue.advance(6s);
  });
}

TEST_F(Cost, OverlaysAndSheets) {
  launchOn("");
  int round = 0;
  reportGrowth("overlays and sheets", [&] {
    // Each round has its own path, so a request recorded in an earlier round cannot satisfy the
    // wait for the sheet.
    const std::string page = "/page" + std::to_string(++round);
    request("zelto://openExternalLink?url=https://outside.example" + page);
    waitUntil("the overlay shows", [&] { return screen->overlayWebView.lock()->url().has_value(); });
    const std::string sheet = (round % 2 ? "https://bank.example" : "https://charts.example") + page + "/end";
    request(sheet);
    waitUntil("the sheet loads", [&] { return wasRequested(sheet); });
    // Sheet and overlay are both closed again, so that what remains in memory is not simply what
    // is still on the screen.
    screen->presentedViewController()->dismiss(true);
    request("zelto://closeSafariModal?url=1");
    queue.advance(4s);
    // Takes out the recorded console lines, which would otherwise pile up and count as growth.
    console.take();
  });
}

}  // namespace
}  // namespace zelto
