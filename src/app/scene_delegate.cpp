/*
 * Turns incoming links into either a recorded launch link or a move of the page that is already
 * open. Links that come with the connecting scene go into the static fields, which stand in for
 * the start address. Later ones go through movePageTo, which records them while tracking consent
 * is undecided and otherwise navigates by script. Both ways pass through admitted first.
 */
#include "app/scene_delegate.h"

#include "bridge/main_router.h"
#include "device/apple_wallet.h"
#include "page/javascript.h"
#include "platform/console.h"
#include "platform/tracking.h"
#include "platform/while_alive.h"
#include "settings/settings.h"

namespace zelto {
namespace {

using platform::URL;
using Link = std::optional<URL>;

// An absent link is warned about as well, so callers that may have none test for that before they
// call.
Link admitted(Link link) {
  if (link && Settings::appBoundDomains().contains(*link)) return link;
  // The link is not quoted: it can carry a token.
  platform::console().warn("ignored a link that does not lead to the portal");
  return std::nullopt;
}

Link linkOfOpenedUrls(const std::vector<URL>& contexts) {
  return contexts.empty() ? std::nullopt : admitted(contexts.front().withScheme("https"));
}

Link linkOfQuickAction(const platform::UIApplicationShortcutItem& item) { return admitted(URL::parse(item.type)); }

void movePageTo(const Link& link) {
  if (!link) return;
  if (!platform::trackingManager().isDetermined()) {
    // A link that arrives before consent replaces the one waiting here, so the latest wins.
    SceneDelegate::linkAwaitingConsent = link;
  } else if (const ViewInteractor* interactor = MainRouter::mainInteractor()) {
    // No script runs in a blank page that a foreign frame may have put there, but the link must still lead back.
    const auto loadInstead = [link, page = interactor->delegate](const platform::Json*, const auto& error) {
      if (error) platform::ifAlive(page, &ViewInteractorDelegate::webViewLoadRequest, *link);
    };
    interactor->evaluate("location.href = " + stringLiteral(link->absoluteString()) + ';', loadInstead);
  }
}

}  // namespace

void SceneDelegate::sceneWillConnect(const platform::UISceneConnectionOptions& options) {
  AppleWallet::use(std::make_unique<AppAppleWalletService>());
  for (const platform::NSUserActivity& activity : options.userActivities) {
    // Testing webpageURL first keeps activities without an address from logging a warning. The
    // first admitted address ends the search.
    if (activity.webpageURL && admitted(activity.webpageURL)) {
      universalLinkToLaunch = activity.webpageURL;
      break;
    }
  }
  if (options.shortcutItem) shortcutLinkToLaunch = linkOfQuickAction(*options.shortcutItem);
  // This runs after the activities, so an admitted opened address replaces theirs, while a missing
  // or refused one leaves it in place.
  if (const Link opened = linkOfOpenedUrls(options.URLContexts)) universalLinkToLaunch = opened;
}

void SceneDelegate::spend(const URL& link) {
  for (Link* recorded : linksToLaunch()) {
    // The same link can be recorded in more than one field, so the loop goes on after a match.
    if (*recorded == link) recorded->reset();
  }
}

void SceneDelegate::sceneOpenURLContexts(const std::vector<URL>& contexts) { movePageTo(linkOfOpenedUrls(contexts)); }

void SceneDelegate::sceneContinue(const platform::NSUserActivity& activity) {
  if (activity.activityType != platform::NSUserActivityTypeBrowsingWeb || !activity.webpageURL) return;
  movePageTo(admitted(activity.webpageURL));
}

void SceneDelegate::windowScenePerformAction(const platform::UIApplicationShortcutItem& item) {
  movePageTo(linkOfQuickAction(item));
}

}  // namespace zelto
