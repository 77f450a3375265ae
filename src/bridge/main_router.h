#pragma once

#include <memory>

#include "bridge/view_interactor.h"

namespace zelto {

/// The way to the page for those who have no view controller: running links and the analytics identifiers.
class MainRouter {
 public:
  /// The first call wins.
  static void initMainInteractor(std::shared_ptr<ViewInteractor> interactor) {
    if (!mainInteractor_) mainInteractor_ = std::move(interactor);
  }

  /// Null until the main view has loaded.
  static ViewInteractor* mainInteractor() { return mainInteractor_.get(); }

 private:
  static inline std::shared_ptr<ViewInteractor> mainInteractor_;
};

}  // namespace zelto
