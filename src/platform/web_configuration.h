#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/domains.h"
#include "platform/json.h"

namespace platform {

/// What a page posted to `window.webkit.messageHandlers.NAME`. It is valid during the call that it is passed to.
struct WKScriptMessage {
  /// The origin of HTML that the application loaded itself. No other document without an origin is heard.
  static constexpr std::string_view localOrigin = "null";

  std::string_view name;
  /// Null also for a value that JSON cannot carry. It can be nested without limit, so it must not be copied.
  const Json& body;
  std::string_view origin;
};

class WKScriptMessageHandler {
 public:
  virtual ~WKScriptMessageHandler() = default;

  virtual void userContentControllerDidReceive(const WKScriptMessage&) = 0;
};

enum class WKUserScriptInjectionTime { atDocumentStart, atDocumentEnd };

/// A script for every document. It runs in a world apart from the page's own scripts.
struct WKUserScript {
  std::string source;
  WKUserScriptInjectionTime injectionTime = WKUserScriptInjectionTime::atDocumentStart;
  bool isForMainFrameOnly = false;
};

struct WKUserContentController {
  std::map<std::string, std::weak_ptr<WKScriptMessageHandler>, std::less<>> scriptMessageHandlers;
  std::vector<WKUserScript> userScripts;
};

struct WKPreferences {
  bool javaScriptCanOpenWindowsAutomatically = false;
  /// What the page reads in `navigator.standalone`.
  bool standalone = false;
};

/// A web view's configuration can be changed until its first load, and takes effect then.
struct WKWebViewConfiguration {
  enum class DataStore { persistent, ephemeral };

  /// Persistent site data is common to all web views; ephemeral data is this view's own. Fixed when the view is made.
  DataStore websiteDataStore = DataStore::persistent;
  WKUserContentController userContentController;
  WKPreferences preferences;
  /// With this set, no document from outside `appBoundDomains` enters the main frame, reaches a message handler from
  /// any frame, or has a script evaluated in it.
  bool limitsNavigationsToAppBoundDomains = false;
  AppBoundDomains appBoundDomains;
  bool allowsInlineMediaPlayback = false;
  std::optional<std::string> applicationNameForUserAgent;
};

}  // namespace platform
