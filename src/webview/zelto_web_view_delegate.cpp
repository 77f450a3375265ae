/*
 * Prepares a web view for the portal and routes the messages that its page posts. The set-up works
 * through the protocol wherever it can, and takes the extra steps that need the real engine only
 * when the view turns out to be one. Messages then arrive at the view itself, which reports an
 * EULA transition to one receiver and passes the message on to the other.
 */
#include "webview/zelto_web_view_delegate.h"

#include <algorithm>

#include "page/test_messages.h"
#include "platform/device.h"
#include "platform/while_alive.h"
#include "settings/settings.h"
#include "webview/zelto_web_view.h"

namespace zelto {
namespace {

using platform::URL;

// This is 365 days, 5 hours, 48 minutes and 46 seconds, the mean solar year, and not a calendar
// year of whole days.
constexpr std::chrono::seconds oneYear{31'556'926};

void setCustomCookie(ZeltoWebView& webView, const std::optional<URL>& url) {
  // Without a host there is no domain to bind the cookie to, so none is written.
  if (!url || !url->host()) return;
  webView.setCookie({.domain = std::string(*url->host()),
                     .path = "/",
                     .name = std::string(Settings::platformCookie.name),
                     .value = std::string(Settings::platformCookie.value),
                     .isSecure = false,
                     .expires = platform::mainQueue().now() + oneYear});
}

std::string userAgent() {
  const std::string model(platform::UIDevice::model);
  const std::string version(platform::UIDevice::systemVersion);
  // The version is needed in both forms, so the dots are replaced in a copy. With model "iPhone"
  // and version "17.4" the text reads "CPU iPhone OS 17_4" and later "Version/17.4".
  std::string underscored = version;
  std::ranges::replace(underscored, '.', '_');
  return "Mozilla/5.0 (" + model + "; CPU " + model + " OS " + underscored +
         " like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/" + version +
         " Mobile/15E148 Safari/604.1 " + Settings::userAgentName();
}

}  // namespace

void ZeltoWebViewDelegate::initWebView(ZeltoWebViewDelegate& webView,
                                       std::weak_ptr<platform::WKScriptMessageHandler> scriptMessageHandler,
                                       std::weak_ptr<ZeltoScriptMessageDelegate> scriptMessageDelegate,
                                       std::weak_ptr<ZeltoWebNavigationDelegate> navigationDelegate,
                                       const std::optional<URL>& url) {
  const auto configuration = webView.zeltoConfiguration();
  // A view whose configuration has no content controller is still set up, only without the
  // scripts.
  if (auto* content = configuration->zeltoUserContentController()) {
    for (const char* source : {"setPassword1(username, password)", "pause()"}) {
      // The script is a temporary, which works because the real controller stores a copy.
      content->addUserScript(ZeltoUserScript(source, platform::WKUserScriptInjectionTime::atDocumentEnd, true));
    }
  }
  // The receivers are stored on the view before it can load anything, so that messages from the
  // first page already find them.
  webView.scriptMessageHandler = std::move(scriptMessageHandler);
  webView.scriptMessageDelegate = std::move(scriptMessageDelegate);

  configuration->limitsNavigationsToAppBoundDomains() = true;
  configuration->allowsInlineMediaPlayback() = true;
  if (auto* preferences = configuration->zeltoPreferences()) {
    preferences->javaScriptCanOpenWindowsAutomatically() = true;
    preferences->standalone() = true;
  }

  // Null for a mock, which therefore gets no cookie, no bounce setting and no swipe gestures. The
  // rest of the set-up is the same for both.
  auto* real = dynamic_cast<ZeltoWebView*>(&webView);
  if (real) setCustomCookie(*real, url);
  // Nothing here shows the view again, so whoever called the set-up has to do it.
  webView.view().setHidden(true);
  webView.setZeltoNavigationDelegate(std::move(navigationDelegate));
  if (real) {
    real->setBounces(false);
    real->setAllowsBackForwardNavigationGestures(true);
  }

  configuration->applicationNameForUserAgent() = "Safari/604.1";
  webView.setCustomUserAgent(userAgent());
  webView.setInspectable(true);
}

void ZeltoWebViewDelegate::processScriptMessage(const platform::WKScriptMessage& message) const {
  // The transition is an extra report and does not use the message up: the general handler below
  // receives it as well, and after the delegate.
  if (const auto transition = PostedMessage(message).as<WKWebViewPostedMessageEulaTransition>()) {
    platform::ifAlive(scriptMessageDelegate, &ZeltoScriptMessageDelegate::eulaTransitionReceived, transition->exists);
  }
  platform::ifAlive(scriptMessageHandler, &WKScriptMessageHandler::userContentControllerDidReceive, message);
}

}  // namespace zelto
