#include "platform/linux/web/load_reporter.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A page that kills its process again within this time would only do so once more.
constexpr auto relapse = 3s;

// How long a request may wait for its server's answer, as a default request does on the phone. The engine offers no
// time-out of its own, and an overlay or a bank sheet whose server never answers would stay empty for good.
constexpr auto answerTimeout = 60s;

}  // namespace

LoadReporter::LoadReporter(WKWebView& owner, WebKitWebView* view, NavigationPolicy& policy, AppBoundLimit& limit)
    : owner_(owner), view_(view), policy_(policy), limit_(limit) {
  signals_.connect(view, "load-changed", [this](WebKitWebView*, WebKitLoadEvent event) { loadDidChange(event); });
  signals_.connect(view, "load-failed", [this](WebKitWebView*, WebKitLoadEvent event, char*, GError* error) {
    loadDidFail(event, *error);
    return TRUE;  // Or the engine loads an error page.
  });
  signals_.connect(view, "web-process-terminated",
                   [this](WebKitWebView*, WebKitWebProcessTerminationReason) { webProcessDidDie(); });
}

void LoadReporter::loadDidChange(WebKitLoadEvent event) {
  if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) {
    answerDeadline_.start(answerTimeout, [this] { giveUp(); });
  } else if (event == WEBKIT_LOAD_COMMITTED) {
    answerDeadline_.stop();
    isAwaitingFinish_ = true;
    const char* address = webkit_web_view_get_uri(view_);
    committedUrl_ = URL::parse(address ? address : "");
    limit_.didCommit(address ? address : "");
    tell([this](auto& delegate) { delegate.webViewDidCommit(owner_); });
  } else if (event == WEBKIT_LOAD_FINISHED && std::exchange(isAwaitingFinish_, false)) {
    tell([this](auto& delegate) { delegate.webViewDidFinish(owner_); });
  }
}

void LoadReporter::loadDidFail(WebKitLoadEvent event, const GError& cause) {
  // The engine reports FINISHED after a failure too.
  isAwaitingFinish_ = false;
  answerDeadline_.stop();
  // A policy interrupts a load to cancel it, to drop its response or to download it. Only a foreign document is a loss.
  const bool wasInterrupted =
      g_error_matches(&cause, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  const bool wasCancelled = g_error_matches(&cause, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  const bool wasRefused = policy_.takeRefusal();
  Error error{g_quark_to_string(cause.domain),
              wasCancelled || (wasInterrupted && !wasRefused) ? NSURLErrorCancelled : cause.code, cause.message};
  if (std::exchange(hasTimedOut_, false)) error = {"NSURLErrorDomain", NSURLErrorTimedOut, "The request timed out."};

  if (event == WEBKIT_LOAD_STARTED || event == WEBKIT_LOAD_REDIRECTED) return reportProvisionalFailure(error);
  tell([&](auto& delegate) { delegate.webViewDidFail(owner_, error); });
}

void LoadReporter::reportProvisionalFailure(const Error& error) {
  tell([&](auto& delegate) { delegate.webViewDidFailProvisionalNavigation(owner_, error); });
}

// Stopping the load makes the engine report it as cancelled, which is then told as a time-out.
void LoadReporter::giveUp() {
  hasTimedOut_ = webkit_web_view_is_loading(view_);
  webkit_web_view_stop_loading(view_);
}

void LoadReporter::webProcessDidDie() {
  isAwaitingFinish_ = false;
  answerDeadline_.stop();
  const auto now = mainQueue().now();
  if (const auto previous = std::exchange(lastDeath_, now); previous && now - *previous < relapse) {
    reportProvisionalFailure({WKErrorDomain, 2, "The web process was terminated"});
  } else if (committedUrl_) {
    webkit_web_view_reload(view_);
  } else if (requestedUrl_) {
    webkit_web_view_load_uri(view_, requestedUrl_->absoluteString().c_str());
  }
}

// The delegate may drop the web view, and this object with it: whoever calls this does nothing afterwards.
void LoadReporter::tell(const std::function<void(WKNavigationDelegate&)>& report) {
  const auto alive = owner_.shared_from_this();
  if (const auto delegate = owner_.navigationDelegate.lock()) report(*delegate);
}

}  // namespace platform
