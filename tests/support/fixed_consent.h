#pragma once

#include <utility>
#include <vector>

#include "platform/replaceable.h"
#include "platform/tracking.h"

namespace test {

/// Takes the place of the user's consent to tracking. A request waits until the test answers it.
class FixedConsent final : public platform::ATTrackingManager {
 public:
  explicit FixedConsent(AuthorizationStatus initial = AuthorizationStatus::notDetermined) : status(initial) {}

  AuthorizationStatus trackingAuthorizationStatus() const override { return status; }
  void requestTrackingAuthorization(Completion completion) override { pending_.push_back(std::move(completion)); }

  bool isAsking() const { return !pending_.empty(); }

  void answer(AuthorizationStatus given) {
    status = given;
    for (const Completion& completion : std::exchange(pending_, {})) completion(given);
  }

  AuthorizationStatus status;

 private:
  std::vector<Completion> pending_;
  platform::Replacement<ATTrackingManager> replacement_{*this};
};

}  // namespace test
