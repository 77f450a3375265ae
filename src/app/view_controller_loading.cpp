#include "analytics/idfa_collection.h"
#include "analytics/zelto_analytics.h"
#include "app/scene_delegate.h"
#include "app/view_controller.h"
#include "platform/tracking.h"
#include "platform/while_alive.h"
#include "settings/settings.h"

namespace zelto {

// Nothing is asked of any server until the user has decided on tracking.
void ViewController::loadRootUrl() {
  if (platform::trackingManager().trackingAuthorizationStatus() ==
      platform::ATTrackingManager::AuthorizationStatus::notDetermined) {
    IDFACollection::shared().askForPermission();
    return;
  }
  interactor->initTracking();
  loadWebView();
}

void ViewController::idfaQueryComplete() {
  platform::mainQueue().async(platform::whileAlive(weak(this), [](ViewController& self) {
    self.loadRootUrl();
    if (Settings::isSegmentEnabled()) ZeltoAnalytics::setupSegmentAppsFlyerPlugin();
  }));
}

void ViewController::loadWebView() {
  const bool testLoadsItsOwnPages =
      (interactor->testEmail && interactor->testPassword) || interactor->decisionHandlerTestInteractor;
  if (testLoadsItsOwnPages || !startUrl()) return;

  for (const auto& target : {std::exchange(SceneDelegate::linkAwaitingConsent, std::nullopt),
                             SceneDelegate::universalLinkToLaunch, SceneDelegate::shortcutLinkToLaunch, startUrl()}) {
    if (target) return webViewWrapper().load(*target);
  }
}

}  // namespace zelto
