#pragma once

#include "harness/scenarios/scenario.h"

namespace zelto {

/// Opens one of the portal's swipeable sheets and shows its height as step 1. The runner then swipes it away, and the
/// second tap judges whether it has gone.
class SwipersTestInteractor final : public Scenario, public std::enable_shared_from_this<SwipersTestInteractor> {
 public:
  SwipersTestInteractor(std::weak_ptr<ViewInteractor> viewInteractor, SwipersTest swipersTest)
      : Scenario(std::move(viewInteractor)), swipersTest_(swipersTest) {}

  void handleEulaAppearedMessage(bool eulaExist);
  void handlePreviewPlatformsSwiperAppeared();
  void testSwipers();

 private:
  void openSwiper();
  void measureSwiper();

  SwipersTest swipersTest_;
  bool alreadySwiped_ = false;
};

}  // namespace zelto
