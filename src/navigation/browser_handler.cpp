#include "navigation/browser_handler.h"

#include <algorithm>

#include "navigation/addresses.h"
#include "navigation/scheme_handlers.h"
#include "platform/console.h"
#include "platform/system_opener.h"
#include "platform/text.h"
#include "settings/settings.h"

namespace zelto {
namespace {

constexpr std::string_view schemesThatStay[] = {
    "http",
    "https",
    webViewDecisionHandlerZeltoScheme,
    WebViewOtpAuthDecisionHandler::scheme,
    WebViewAboutDecisionHandler::scheme,
    WebViewBlobsAndFilesDecisionHandler::scheme,
};

bool contains(const auto& list, std::string_view entry) { return std::ranges::find(list, entry) != std::end(list); }

}  // namespace

Decision WebViewOpenInSafariDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (!hostOf(action)) return std::nullopt;
  const platform::URL& url = *action.url;
  const std::string host = platform::lowercased(*url.host());

  if (url.scheme() && !contains(schemesThatStay, *url.scheme())) {
    platform::systemOpener().open(url, [url](bool success) {
      if (!success) platform::console().print("Can't open url: " + url.absoluteString());
    });
    return WKNavigationActionPolicy::cancel;
  }
  if (contains(Settings::internalSafariOrigins(), host)) {
    if (const auto delegate = delegate_.lock()) delegate->handleSafariUrl(url);
    return WKNavigationActionPolicy::cancel;
  }
  if (contains(Settings::externalSafariOrigins(), host) && openIfPossible(url)) return WKNavigationActionPolicy::cancel;
  return std::nullopt;
}

}  // namespace zelto
