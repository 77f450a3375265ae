#include "analytics/idfa_collection.h"
#include "analytics/zelto_analytics.h"
#include "app/scene_delegate.h"
#include "app/view_controller.h"
#include "platform/tracking.h"
#include "settings/settings.h"

namespace zelto {

// Nothing is asked of any server until the user has decided on tracking.
void ViewController::loadRootUrl() {
  if (!platform::trackingManager().isDetermined()) {
    IDFACollection::shared().askForPermission();
    return;
  }
  interactor->initTracking();
  loadWebView();
}

void ViewController::idfaQueryComplete() {
  platform::mainQueue().async(weak(this), [](ViewController& self) {
    self.loadRootUrl();
    if (Settings::isSegmentEnabled()) ZeltoAnalytics::setupSegmentAppsFlyerPlugin();
  });
}

void ViewController::loadWebView() {
  const bool testLoadsItsOwnPages =
      (interactor->testEmail && interactor->testPassword) || interactor->decisionHandlerTestInteractor;
  if (testLoadsItsOwnPages || !startUrl()) return;

  for (const auto& target : {SceneDelegate::linkAwaitingConsent, SceneDelegate::universalLinkToLaunch,
                             SceneDelegate::shortcutLinkToLaunch, startUrl()}) {
    if (!target) continue;
    isLoadingLink_ = target != startUrl();
    return webViewWrapper().load(*target);
  }
}

// A link can lead to a download or to another application, and so to no page at all.
void ViewController::loadWasGivenUp(WKWebView& empty) {
  if (isEmptyOverlay(empty)) removeOverlay();
  if (&empty == webView.get() && std::exchange(isLoadingLink_, false)) webView->load(*startUrl());
}

}  // namespace zelto
