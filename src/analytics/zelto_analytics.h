#pragma once

#include <optional>
#include <string>

namespace zelto::ZeltoAnalytics {

/// Makes a new analytics client in the place of the last one, and identifies the installation on it.
void setupSegment();
/// Gives the current client, if there is one, its one attribution destination.
void setupSegmentAppsFlyerPlugin();

/// Only the first of these events that reaches a client is sent.
void sendBiometricStatusEvent(bool isEnabled);

/// None without a client.
std::optional<std::string> anonymousId();
/// Random for each installation.
std::string attributionId();

}  // namespace zelto::ZeltoAnalytics
