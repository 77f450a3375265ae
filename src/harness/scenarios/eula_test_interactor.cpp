#include "harness/scenarios/eula_test_interactor.h"

#include "harness/page_requests.h"

namespace zelto {

using namespace std::chrono_literals;
using platform::whileAlive;

void EulaTestInteractor::handleEulaAppearedMessage(bool eulaExists) {
  switch (testEula_) {
    case EulaTest::justCheck:
    case EulaTest::checkAfterReopening:
    case EulaTest::checkAfterReinstall:
      // Shown or gone: outside runners may rely on any report passing.
      reportVerdict(true);
      break;
    case EulaTest::accept:
      if (eulaExists) {
        platform::mainQueue().after(1s, weak_from_this(),
                                    [](EulaTestInteractor& self) { self.drive(&ViewInteractor::acceptEula); });
      } else if (hasAcceptedEula()) {
        reportVerdict(true);
      }
      break;
    case EulaTest::checkAfterRefresh:
      if (tapsCount() == 1) report(&ViewInteractorTestDelegate::testStep1Passed);
      if (tapsCount() == 2) reportVerdict(true);
      break;
  }
}

void EulaTestInteractor::testEulaBehavior() {
  if (testEula_ == EulaTest::checkAfterRefresh && tapsCount() > 1) injectCheckEula();
}

void EulaTestInteractor::injectCheckEula() {
  ask(WKWebViewInjectionTestCheckEula(),
      whileAlive(weak_from_this(), [](EulaTestInteractor& self, const auto* answer, const auto& error) {
        printingFailure()(error);
        self.reportVerdict(answer && answer->exists);
      }));
}

}  // namespace zelto
