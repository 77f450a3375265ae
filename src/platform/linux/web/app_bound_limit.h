#pragma once

#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/text.h"
#include "platform/web_configuration.h"

namespace platform {

/// The security boundary of a web view that is limited to app-bound domains; the engine has none of its own. In any
/// other view it admits everything.
///
/// 1. Only app-bound documents enter the main frame: a content filter stops the request, `admitsDocument` stops what
///    needs no request, and there is no page cache from which a page could come back past both.
/// 2. Only app-bound frames are heard: `admitsSender`.
/// 3. Scripts run only in a document that is known to be the portal's or the application's own: `confine`.
class AppBoundLimit {
 public:
  /// A limited view's content filter begins to compile here, in the background.
  explicit AppBoundLimit(const WKWebViewConfiguration&);

  /// Sets the view up. Nothing may be loaded before `completion` has said true, which it may do at once.
  void install(WebKitWebView*, std::function<void(bool installed)> completion);

  bool isAppBound(std::string_view address) const;
  bool admitsDocument(std::string_view address) const;
  bool admitsSender(std::string_view origin, bool isMainFrame) const;
  /// The script in a form that runs in the current document alone; none when nothing may run in that.
  std::optional<std::string> confine(const std::string& script) const;

  /// The address under which the application loads HTML of its own. No page can guess it, so it tells that HTML from
  /// any other blank page, which may be the work of a foreign frame.
  const std::string& ownAddress() const { return ownAddress_; }
  void didCommit(std::string_view address);

 private:
  struct Compilation;

  bool isOn() const { return configuration_.limitsNavigationsToAppBoundDomains; }
  void compile();

  const WKWebViewConfiguration& configuration_;
  const std::string ownAddress_ = "about:blank?" + makeUUID();
  /// Shared with the compiler's reply, which may come after the view has gone.
  std::shared_ptr<Compilation> filter_;
  /// The current document's `location.origin`, if scripts may run in it. The view begins with an empty one of its own.
  std::optional<std::string> trustedOrigin_{WKScriptMessage::localOrigin};
};

}  // namespace platform
