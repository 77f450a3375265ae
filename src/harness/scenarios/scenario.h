#pragma once

#include <memory>

#include "bridge/view_interactor.h"
#include "platform/while_alive.h"

namespace zelto {

/// What the test interactors share. They reach the page and the test view through the view interactor alone, and a step
/// is skipped when a link of that chain is gone.
class Scenario {
 public:
  explicit Scenario(std::weak_ptr<ViewInteractor> viewInteractor) : viewInteractor_(std::move(viewInteractor)) {}

 protected:
  /// Calls a member of the view interactor, of its view controller or of the test view.
  void drive(const auto& member, auto&&... arguments) const {
    platform::ifAlive(viewInteractor_, member, arguments...);
  }
  void onPage(const auto& member, auto&&... arguments) const {
    drive([&](ViewInteractor& interactor) { platform::ifAlive(interactor.delegate, member, arguments...); });
  }
  void report(const auto& member, auto&&... arguments) const {
    drive([&](ViewInteractor& interactor) { platform::ifAlive(interactor.testDelegate, member, arguments...); });
  }
  void reportVerdict(bool passed) const { report(&ViewInteractorTestDelegate::markUIAsTest, passed); }

  /// Puts a question to the page. `judge` gets the answer, null if there is none, and the error.
  template <class Request>
  void ask(Request request, auto judge) const {
    onPage(&ViewInteractorDelegate::injectRequest, std::make_shared<const Request>(std::move(request)),
           [judge = std::move(judge)](const std::any& response, const std::optional<platform::Error>& error) {
             judge(std::any_cast<typename Request::ResponseType>(&response), error);
           });
  }

  int tapsCount() const {
    const auto interactor = viewInteractor_.lock();
    return interactor ? interactor->testTapsCount : 0;
  }

  bool hasAcceptedEula() const {
    const auto interactor = viewInteractor_.lock();
    return interactor && interactor->testEulaAccepted;
  }

 private:
  std::weak_ptr<ViewInteractor> viewInteractor_;
};

}  // namespace zelto
