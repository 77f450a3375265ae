/*
 * Follows the screen from launch to a shown page or a connection problem, and through retries,
 * launch links, killed pages and the window's style. Network events happen in real time and are
 * awaited, while the screen's own delays run on the manual queue. A test therefore first waits for
 * a load to end and then advances the queue to the exact moment of the next step. Script variables
 * such as state tell a fresh page from the one it replaced.
 */
#include <unistd.h>

#include <csignal>

#include "app/brightness.h"
#include "app/scene_delegate.h"
#include "support/screen.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using namespace test;
using Style = platform::UIUserInterfaceStyle;

class LoadFeedback : public Screen {
 protected:
  bool showsPage() const { return !screen->webView->isHidden() && screen->loadingView->isHidden(); }
  bool showsProblem() const {
    return screen->webView->isHidden() && !screen->loadingView->isHidden() &&
           !screen->connectionProblemView->isHidden();
  }
  // The problem view stays up until a retry succeeds, so showsProblem() alone would still be true
  // from the attempt before. Progress stands at 0.1 by the time of a retry, and its return to 0.05
  // marks the new failure.
  void waitForFailure() {
    waitUntil("the load fails", [&] { return showsProblem() && screen->progressView->progress() == 0.05F; });
  }
  void waitForStyle(Style style) {
    waitUntil("the window's style", [&] { return window->overrideUserInterfaceStyle() == style; });
  }
};

TEST_F(LoadFeedback, RevealsThePageAndThenIdentifiesTheInstallation) {
  serve(portal + "/",
        "<script>heard = []; addEventListener('setSegmentUserData', (e) => heard.push(Object.keys(e.detail)));"
        "document.addEventListener('tracking', () => heard.push('tracking'))</script>");
  launch();
  waitForFinish();
  EXPECT_EQ(screen->progressView->progress(), 1);
  EXPECT_EQ(inPage("[innerWidth > 300, navigator.standalone]"), nlohmann::json({true, true}));

  // The page is revealed 800 ms after the load finishes: still hidden at 799, shown 1 ms later.
  // The identification follows 2400 ms after that, checked in the same way with 2399 + 1.
  queue.advance(799ms);
  EXPECT_FALSE(showsPage());
  queue.advance(1ms);
  EXPECT_TRUE(showsPage());
  EXPECT_TRUE(screen->toolbarView->isHidden());
  EXPECT_TRUE(screen->uiTestView.expired());

  queue.advance(2399ms);
  EXPECT_EQ(inPage("heard.join()"), "");
  queue.advance(1ms);
  // One event was heard, whose three keys form a nested array that join() flattens with commas. A
  // tracking event would have added its own word to the list.
  EXPECT_EQ(inPage("heard.join()"), "ajs_id,afid,did");
  EXPECT_THAT(console.lines, testing::ElementsAre("JavaScript executed successfully (sending segment ajs_id)"));
  EXPECT_TRUE(queue.isIdle());
}

TEST_F(LoadFeedback, RetriesTheLaunchLinkEverySixSeconds) {
  SceneDelegate::shortcutLinkToLaunch = url(portal + "/link");
  desktop("web.outage", true);
  launch();
  // The steps add up to 3000 + 2999 + 1 = 6000 ms, so the retry starts on the last millisecond and
  // no sooner. The outage is set again after the first failure and lifted after the second, just
  // before the retry that succeeds.
  for (int attempt = 0; attempt < 2; ++attempt) {
    waitForFailure();
    queue.advance(3s);
    EXPECT_EQ(screen->progressView->progress(), 0.1F);
    queue.advance(2999ms);
    EXPECT_TRUE(showsProblem());
    EXPECT_FALSE(screen->webView->isLoading());
    desktop("web.outage", attempt == 0);
    queue.advance(1ms);
    EXPECT_TRUE(screen->webView->isLoading());
  }
  waitForFinish();
  queue.advance(800ms);
  EXPECT_TRUE(showsPage());
  EXPECT_TRUE(screen->connectionProblemView->isHidden());
  EXPECT_EQ(screen->webView->url(), url(portal + "/link"));
}

TEST_F(LoadFeedback, KeepsALaunchLinkThatShowedAPage) {
  SceneDelegate::universalLinkToLaunch = url(portal + "/link");
  serve(portal + "/link", "<script>state = 'linked'</script>");
  redirect(portal + "/to-mail", "mailto:help@portal.example");
  launch();
  waitForFinish();
  queue.advance(800ms);
  // What its page leads to is none of the link's doing.
  inPage("location = '/to-mail'");
  waitUntil("the hand-off", [&] { return !opener.opened.empty() && !screen->webView->isLoading(); });
  // These 300 ms are the delay after which a launch link that led to no page is given up. Here the
  // link had shown its page, so it must be kept.
  queue.advance(300ms);
  EXPECT_EQ(inPage("state"), "linked");
  EXPECT_TRUE(SceneDelegate::universalLinkToLaunch);

  desktop("web.outage", true);
  // The marker tells the old document from a new one: state can become 'linked' again only if the
  // link itself is loaded by the retry.
  inPage("state = 'stale'; location.reload()");
  waitForFailure();
  desktop("web.outage", false);
  queue.advance(6s);
  waitInPage("state === 'linked'");
  EXPECT_EQ(screen->webView->url(), url(portal + "/link"));
}

TEST_F(LoadFeedback, GoesPastALaunchLinkThatLedToNoPage) {
  // The universal link is tried first and ends in a hand-off to mail, so the screen goes on to the
  // shortcut link, and from there to the portal's start page once that link fails too.
  SceneDelegate::universalLinkToLaunch = url(portal + "/to-mail");
  SceneDelegate::shortcutLinkToLaunch = url(portal + "/statement");
  redirect(portal + "/to-mail", "mailto:help@portal.example");
  serve(portal + "/statement", "<script>state = 'a page'</script>");
  serve(portal + "/", "<script>state = 'fresh'</script>");
  launch();
  waitUntil("the hand-off", [&] { return !opener.opened.empty() && !screen->webView->isLoading(); });
  queue.advance(300ms);
  waitInPage("state === 'a page'");

  // A link that has shown a page is spent all the same once it leads to no page.
  serve(portal + "/statement", "a statement", {{"Content-Disposition", "attachment; filename=statement.txt"}});
  // After handleAuthOrigin() the toolbar offers Done, which goes back to the start address. That
  // is still the shortcut link, which by now answers with a download instead of a page.
  static_cast<WebViewAuthOriginsDecisionHandlerDelegate&>(*screen).handleAuthOrigin(*screen->webView);
  desktop("ui.press", "Done");
  waitUntil("the download", [&] { return screen->presentedViewController() && !screen->webView->isLoading(); });
  queue.advance(300ms);
  waitInPage("state === 'fresh'");
  EXPECT_THAT(opener.opened, testing::ElementsAre("mailto:help@portal.example"));
  EXPECT_FALSE(SceneDelegate::universalLinkToLaunch || SceneDelegate::shortcutLinkToLaunch);
}

TEST_F(LoadFeedback, CountsABadCertificateAsAFailedStart) {
  desktop("web.distrust", "app.portal.example");
  launch();
  waitForFailure();
  EXPECT_FALSE(wasRequested("portal.example"));
}

TEST_F(LoadFeedback, CountsAStartPageThatBreaksOffAsAFailedStart) {
  // Half of the announced length arrives, enough for the web view to take on the URL but not to
  // finish. The start has to count as failed even though url() is set.
  serve(portal + "/", std::string(100'000, ' '), {{"Content-Length", "200000"}, {"Connection", "keep-alive"}});
  launch();
  waitForFailure();
  EXPECT_TRUE(screen->webView->url());
}

TEST_F(LoadFeedback, ReloadsAKilledPageUnlessItDiesAgainAtOnce) {
  launchOn("");
  // The marker lives in the page's window and dies with its process, so its absence proves a
  // reload. Only web processes found under this process's id are killed.
  const auto killPage = [&] {
    inPage("window.isStale = true");
    for (const pid_t process : desktop("processes.named", getpid(), "WebKitWebProcess")) kill(process, SIGKILL);
  };
  // After the first reload 3 seconds pass, so the second kill counts as a new incident and is
  // reloaded too. No time passes after the second, so the third kill shows the problem view, and
  // the page returns with the retry after 6 seconds.
  for (const auto pause : {3s, 0s}) {
    killPage();
    waitInPage("!window.isStale && document.readyState === 'complete'");
    EXPECT_TRUE(showsPage());
    queue.advance(pause);
  }
  killPage();
  waitUntil("the load fails", [&] { return showsProblem(); });
  queue.advance(6s);
  waitInPage("!window.isStale");
}

TEST_F(LoadFeedback, KeepsThePageThroughWhatIsCancelledOrDropped) {
  redirect(portal + "/to-mail", "mailto:help@portal.example");
  serve(portal + "/unshowable", "\1\2", {{"Content-Type", "application/x-unknown"}});
  launchOn("<script>state = 'kept'</script>");
  for (const char* path : {"/to-mail", "/unshowable"}) {
    inPage("location = '" + std::string(path) + "'");
    // isLoading() can still be false before the navigation has begun, so the request must have
    // been seen as well.
    waitUntil("the load ends", [&] { return wasRequested(path) && !screen->webView->isLoading(); });
    EXPECT_TRUE(showsPage()) << path;
    EXPECT_EQ(inPage("state"), "kept");
  }
  EXPECT_THAT(opener.opened, testing::ElementsAre("mailto:help@portal.example"));
}

TEST_F(LoadFeedback, TheWindowFollowsThePagesColourWhileItIsShown) {
  launchOn("<body style='background: oklch(0.2 0 0)'>");
  waitForStyle(Style::dark);
  // The window's style must not reach the page, or a page that adapts to dark mode would change
  // its own colours in response.
  EXPECT_EQ(inPage("matchMedia('(prefers-color-scheme: dark)').matches"), false);
  // Black at 10% over a white canvas comes out at about 90% brightness, so the style must be
  // light. Reading the colour without its alpha would give dark. The dark canvas set next turns
  // the same background dark.
  inPage("document.body.style.background = 'rgb(0 0 0 / 10%)'");
  waitForStyle(Style::light);
  inPage("document.head.innerHTML = '<meta name=color-scheme content=dark>'");
  waitForStyle(Style::dark);

  inPage("location = 'https://evil.example/'");
  waitForFailure();
  EXPECT_EQ(window->overrideUserInterfaceStyle(), Style::unspecified);
}

TEST_F(LoadFeedback, TheToolbarLeadsBackToThePortalAndThenGoes) {
  launchOn("<script>state = 'stale'</script><h1>An authentication page</h1>");
  // Served after the launch, so 'fresh' can show up only if Done really loads the start page
  // again.
  serve(portal + "/", "<script>state = 'fresh'</script>");
  static_cast<WebViewAuthOriginsDecisionHandlerDelegate&>(*screen).handleAuthOrigin(*screen->webView);
  desktop("ui.press", "Done");
  waitInPage("state === 'fresh'");
  EXPECT_TRUE(screen->toolbarView->isHidden());
}

// Pins the threshold at compile time: middle grey does not count as light, and of the three pure
// colours green alone does, so the channels cannot weigh the same.
static_assert(!isLight({0.5, 0.5, 0.5}) && !isLight({1, 0, 0}) && isLight({0, 1, 0}) && !isLight({0, 0, 1}));

}  // namespace
}  // namespace zelto
