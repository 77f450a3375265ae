/*
 * Sends analytics data to the page as scripts, run through the main interactor. Until that
 * interactor exists, a send is dropped and not kept for later.
 */
#include "bridge/analytics_page_events.h"

#include "analytics/zelto_analytics.h"
#include "bridge/main_router.h"
#include "page/javascript.h"
#include "platform/device.h"
#include "platform/tracking.h"
#include "settings/settings.h"

namespace zelto::ZeltoAnalytics {
namespace {

// Here `what` only labels the console lines; the page receives `script` alone.
void send(const std::string& what, const std::string& script) {
  const ViewInteractor* interactor = MainRouter::mainInteractor();
  if (!interactor) return;
  interactor->evaluate(script, printingOutcome("JavaScript executed successfully (sending " + what + ")",
                                               "Error when executing JavaScript (sending " + what + "): "));
}

}  // namespace

// Without an anonymous id, or with Segment switched off, the page gets no event at all rather than
// one with gaps.
void sendSegmentUserData() {
  const auto anonymous = anonymousId();
  if (!anonymous || !Settings::isSegmentEnabled()) return;
  send("segment ajs_id", customEvent("setSegmentUserData", {{"ajs_id", *anonymous},
                                                            {"afid", attributionId()},
                                                            {"did", platform::UIDevice::identifierForVendor()}}));
}

// Permission is checked now, and not again when the queued call runs.
void prepareSendingTrackingEvent() {
  if (platform::trackingManager().isAuthorized()) platform::mainQueue().async(sendTrackingEvent);
}

void sendTrackingEvent() { send("tracking event", "document.dispatchEvent(new CustomEvent('tracking'));"); }

}  // namespace zelto::ZeltoAnalytics
