#pragma once

#include <memory>

#include "bridge/view_interactor.h"
#include "platform/controls.h"

namespace zelto {

/// What the outside runner sees of the harness: five labels, which are shown and never hidden again, and a button.
/// Clicks anywhere else go through to the page.
class TestView final : public platform::UIView, public ViewInteractorTestDelegate {
 public:
  TestView();

  void setup(std::shared_ptr<ViewInteractor> interactor) { interactor_ = std::move(interactor); }

  void markUIAsTestFailed() override { uiTestFailedLabel->setHidden(false); }
  void markUIAsTestPassed() override;
  void testStep1Passed() override { uiTestStep1Label->setHidden(false); }
  void testStep1PassedPutText(const std::optional<std::string>&) override;
  void testStep2Passed() override { uiTestStep2Label->setHidden(false); }
  void testStep3Passed() override { uiTestStep3Label->setHidden(false); }

  std::shared_ptr<platform::UILabel> uiTestSuccessLabel, uiTestFailedLabel, uiTestStep1Label, uiTestStep2Label,
      uiTestStep3Label;

 private:
  void doUiTest();

  std::shared_ptr<platform::UIButton> uiTestButton_;
  std::shared_ptr<ViewInteractor> interactor_;
};

}  // namespace zelto
