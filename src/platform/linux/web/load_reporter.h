#pragma once

#include "platform/linux/web/navigation_policy.h"

namespace platform {

/// Follows the main frame's loads and its web process, and tells the navigation delegate how each load ended.
class LoadReporter {
 public:
  LoadReporter(WKWebView&, WebKitWebView*, NavigationPolicy&, AppBoundLimit&);

  const std::optional<URL>& committedUrl() const { return committedUrl_; }

  /// Remembers where to begin again should the web process die before there is a page to reload.
  void willLoad(const URL& url) { requestedUrl_ = url; }
  void reportProvisionalFailure(const Error&);

 private:
  void loadDidChange(WebKitLoadEvent);
  void loadDidFail(WebKitLoadEvent, const GError&);
  void webProcessDidDie();
  void giveUp();
  void tell(const std::function<void(WKNavigationDelegate&)>&);

  WKWebView& owner_;
  WebKitWebView* view_;
  NavigationPolicy& policy_;
  AppBoundLimit& limit_;
  bool isAwaitingFinish_ = false;
  bool hasTimedOut_ = false;
  Timer answerDeadline_;
  std::optional<URL> requestedUrl_, committedUrl_;
  std::optional<std::chrono::system_clock::time_point> lastDeath_;
  Signals signals_;
};

}  // namespace platform
