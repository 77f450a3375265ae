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

  linkInLoad_.reset();
  for (const std::optional<URL>* link : SceneDelegate::linksToLaunch()) {
    if (*link) {
      linkInLoad_ = *link;
      break;
    }
  }
  webViewWrapper().load(linkInLoad_.value_or(*startUrl()));
}

// A link can lead to a download, a sheet or another application, and so to no page at all.
void ViewController::loadWasGivenUp(WKWebView& given) {
  if (isEmptyOverlay(given)) removeOverlay();
  if (&given != webView.get() || !linkInLoad_) return;
  SceneDelegate::spend(*std::exchange(linkInLoad_, std::nullopt));
  loadWebView();
}

}  // namespace zelto
