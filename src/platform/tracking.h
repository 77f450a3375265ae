#pragma once

#include <functional>
#include <string>

namespace platform {

/// The user's consent to tracking.
class ATTrackingManager {
 public:
  enum class AuthorizationStatus { notDetermined, restricted, denied, authorized };
  using Completion = std::function<void(AuthorizationStatus)>;

  virtual ~ATTrackingManager() = default;

  virtual AuthorizationStatus trackingAuthorizationStatus() const = 0;
  /// Asks the user, unless the answer is known already. The completion runs on the main loop, after this has returned;
  /// it never runs if the application ends first.
  virtual void requestTrackingAuthorization(Completion) = 0;

  bool isDetermined() const { return trackingAuthorizationStatus() != AuthorizationStatus::notDetermined; }
  bool isAuthorized() const { return trackingAuthorizationStatus() == AuthorizationStatus::authorized; }

  /// Random for each installation, and handed out only with consent: without, it is all zeros.
  std::string advertisingIdentifier() const;
};

ATTrackingManager& trackingManager();

}  // namespace platform
