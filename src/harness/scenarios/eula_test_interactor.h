#pragma once

#include "harness/scenarios/scenario.h"

namespace zelto {

/// Tests the portal's agreement screen.
class EulaTestInteractor final : public Scenario, public std::enable_shared_from_this<EulaTestInteractor> {
 public:
  EulaTestInteractor(std::weak_ptr<ViewInteractor> viewInteractor, EulaTest testEula)
      : Scenario(std::move(viewInteractor)), testEula_(testEula) {}

  void handleEulaAppearedMessage(bool eulaExists);
  void testEulaBehavior();

 private:
  void injectCheckEula();

  EulaTest testEula_;
};

}  // namespace zelto
