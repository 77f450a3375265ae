#include "app/scene_delegate.h"
#include "app/view_controller.h"
#include "bridge/analytics_page_events.h"
#include "harness/test_view.h"
#include "platform/while_alive.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using platform::mainQueue;

constexpr auto revealDelay = 800ms;
constexpr auto identifiersDelay = 3200ms;
constexpr auto retryStep = 3s;
constexpr auto handOverDelay = 300ms;

constexpr float progressShownAsComplete = 0.8F;
constexpr float progressThatProvesAConnection = 0.3F;

}  // namespace

// A link that has shown a page of its own is kept, and every retry loads it again.
void ViewController::webViewDidCommit(WKWebView& reporting) {
  if (&reporting == webView.get()) linkInLoad_.reset();
}

// The overlay's loads come here too, and drive the same screen.
void ViewController::webViewDidFinish(WKWebView& reporting) {
  htmlIsLoaded_ = true;
  SceneDelegate::linkAwaitingConsent.reset();
  interactor->webViewCheckTest(reporting.url(), true);
  setProgress(1, true);
  animateConnectionProblem(false);

  mainQueue().after(revealDelay, weak(this), [page = reporting.weak_from_this()](ViewController& self) {
    platform::ifAlive(page, &platform::UIView::setHidden, false);
    self.loadingView->setHidden(true);
    self.setProgress(0, false);
    self.overrideUIStyle(false);
  });
  mainQueue().after(identifiersDelay, [] {
    ZeltoAnalytics::sendSegmentUserData();
    ZeltoAnalytics::prepareSendingTrackingEvent();
  });
}

void ViewController::webViewDidFailProvisionalNavigation(WKWebView& reporting, const platform::Error& error) {
  webViewCheckTest(false);
  htmlIsLoaded_ = false;
  if (error.code != platform::NSURLErrorCancelled) {
    // A link that could not be reached is kept: the retry loads it again.
    if (&reporting == webView.get()) linkInLoad_.reset();
    if (isEmptyOverlay(reporting)) removeOverlay();
    showConnectionProblemAndRetry(reporting);
  } else if (!reporting.url() || (&reporting == webView.get() && linkInLoad_)) {
    // It may only have made way for the next load, which shows a moment later.
    const auto page = std::weak_ptr(std::static_pointer_cast<WKWebView>(reporting.shared_from_this()));
    mainQueue().after(handOverDelay, weak(this), [page](ViewController& self) {
      if (const auto given = page.lock(); given && !given->isLoading()) self.loadWasGivenUp(*given);
    });
  }
}

void ViewController::webViewDidFail(WKWebView& reporting, const platform::Error& error) {
  platform::ifAlive(uiTestView, &TestView::markUIAsTestFailed);
  // No finished load will come to take the loading view away.
  if (&reporting == webView.get() && error.code != platform::NSURLErrorCancelled && !loadingView->isHidden()) {
    webViewDidFailProvisionalNavigation(reporting, error);
  }
}

// There is no limit and no back-off, and it is the start address that is retried, whatever page failed.
void ViewController::showConnectionProblemAndRetry(WKWebView& failed) {
  overrideUIStyle(true);
  failed.setHidden(true);
  loadingView->setHidden(false);
  animateConnectionProblem(true);
  setProgress(0.05F, true);
  mainQueue().after(retryStep, weak(this), [](ViewController& self) {
    self.setProgress(0.1F, true);
    mainQueue().after(retryStep, weak(&self), &ViewController::loadRootUrl);
  });
}

void ViewController::estimatedProgressDidChange() {
  if (!webViewWrapper().isLoading() || loadingView->isHidden() || htmlIsLoaded_) return;
  const auto progress = static_cast<float>(webViewWrapper().estimatedProgress());
  if (progress >= progressThatProvesAConnection) animateConnectionProblem(false);
  setProgress(progress >= progressShownAsComplete ? 1 : progress, true);
}

void ViewController::setProgress(float progress, bool animated) { progressView->setProgress(progress, animated); }

void ViewController::animateConnectionProblem(bool show) {
  platform::UIImageView& image = *connectionProblemView;
  if (show) {
    image.setHidden(false);
    image.setAlpha(0);
    image.animate({.target = 1, .duration = 700ms, .repeatsAndReverses = true});
  } else {
    const auto hide = [&image] {
      image.setHidden(true);
      image.removeAllAnimations();
    };
    image.animate({.target = 0, .duration = 300ms, .completion = hide});
  }
}

}  // namespace zelto
