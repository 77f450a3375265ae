#include "harness/test_view.h"

#include "platform/nib.h"

namespace zelto {

using namespace std::chrono_literals;

TestView::TestView() {
  const platform::Nib nib("harness/test_view.ui");
  addSubview(nib.outlet("content"));
  const auto label = [&](const char* name) {
    auto outlet = nib.outlet<platform::UILabel>(name);
    outlet->setAccessibilityIdentifier(name);
    return outlet;
  };
  uiTestSuccessLabel = label("uiTestSuccessLabel");
  uiTestFailedLabel = label("uiTestFailedLabel");
  uiTestStep1Label = label("uiTestStep1Label");
  uiTestStep2Label = label("uiTestStep2Label");
  uiTestStep3Label = label("uiTestStep3Label");
  uiTestButton_ = nib.outlet<platform::UIButton>("uiTestButton");
  uiTestButton_->addAction([this] { doUiTest(); });
  setHidden(true);
}

void TestView::markUIAsTestPassed() {
  platform::mainQueue().after(3s, std::weak_ptr(uiTestSuccessLabel), [](UIView& label) { label.setHidden(false); });
}

void TestView::testStep1PassedPutText(const std::optional<std::string>& text) {
  testStep1Passed();
  uiTestStep1Label->setText(text);
}

void TestView::doUiTest() {
  if (interactor_) interactor_->doUITest();
}

}  // namespace zelto
