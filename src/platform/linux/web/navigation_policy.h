#pragma once

#include "platform/linux/web/app_bound_limit.h"
#include "platform/linux/web/page_channel.h"
#include "platform/web_view.h"

namespace platform {

/// Puts the engine's questions about navigations, windows and responses to a web view's delegates.
class NavigationPolicy {
 public:
  NavigationPolicy(WKWebView&, WebKitWebView*, PageChannel&, const AppBoundLimit&);

  /// What no web view loads, whatever its delegate says.
  static bool isForbidden(const URL&);

  /// Whether the last load was interrupted because its document was foreign. Asking forgets it.
  bool takeRefusal() { return std::exchange(refusedDocument_, false); }

 private:
  struct Click {
    bool inMainFrame, onDownloadLink;
  };

  WKNavigationAction describe(WebKitNavigationAction*, bool hasTargetFrame) const;
  WKNavigationActionPolicy ask(const WKNavigationAction&);
  void decideNavigation(WebKitPolicyDecision*, bool hasTargetFrame);
  void decideResponse(WebKitPolicyDecision*);
  void askForWindow(const WKNavigationAction&);
  void startDownload(WebKitPolicyDecision*);
  void downloadDidStart(WebKitDownload*);

  WKWebView& owner_;
  WebKitWebView* view_;
  const AppBoundLimit& limit_;
  std::optional<Click> click_;
  std::string lastAllowedLink_;
  int downloadsToAdopt_ = 0;
  bool refusedDocument_ = false;
  Signals signals_;
};

}  // namespace platform
