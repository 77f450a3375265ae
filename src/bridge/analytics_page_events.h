#pragma once

/// Gives the page what it needs for analytics of its own.
namespace zelto::ZeltoAnalytics {

void sendSegmentUserData();
/// Queues `sendTrackingEvent` if the user has allowed tracking.
void prepareSendingTrackingEvent();
void sendTrackingEvent();

}  // namespace zelto::ZeltoAnalytics
