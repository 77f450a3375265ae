#pragma once

#include "harness/scenarios/scenario.h"

namespace zelto {

/// Loads a decision handler's test address at each tap, and judges how the load ends.
class DecisionHandlerTestInteractor final : public Scenario {
 public:
  DecisionHandlerTestInteractor(std::weak_ptr<ViewInteractor> viewInteractor, DecisionHandlers testDecisionHandler)
      : Scenario(std::move(viewInteractor)), testDecisionHandler(testDecisionHandler) {}

  void testWebViewDecisionHandler();
  void webViewTestDecisionHandler(const std::optional<platform::URL>&, bool wasLoaded);

  const DecisionHandlers testDecisionHandler;
};

}  // namespace zelto
