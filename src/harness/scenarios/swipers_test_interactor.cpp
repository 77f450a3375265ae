#include "harness/scenarios/swipers_test_interactor.h"

#include <charconv>
#include <cmath>

#include "harness/page_requests.h"
#include "harness/page_scripts.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using platform::mainQueue;
using platform::whileAlive;

/// The shortest decimal that reads back as `value`, always with a fractional part.
std::string decimal(double value) {
  char digits[32];
  const std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

void SwipersTestInteractor::handleEulaAppearedMessage(bool eulaExist) {
  if (eulaExist) {
    drive(&ViewInteractor::acceptEula);
  } else if (!std::exchange(alreadySwiped_, true)) {
    mainQueue().after(5s, weak_from_this(), &SwipersTestInteractor::openSwiper);
  }
}

void SwipersTestInteractor::openSwiper() {
  if (swipersTest_ == SwipersTest::languages) {
    onPage(&ViewInteractorDelegate::injectCode, WKWebViewInjectionTestSelectLanguages(), printingFailure());
  } else {
    onPage(&ViewInteractorDelegate::injectCode, WKWebViewInjectionTestPreviewPlatforms(), printingFailure());
  }
}

void SwipersTestInteractor::handlePreviewPlatformsSwiperAppeared() {
  mainQueue().after(9s, weak_from_this(), &SwipersTestInteractor::measureSwiper);
}

void SwipersTestInteractor::measureSwiper() {
  ask(WKWebViewInjectionSwiperHeightRequest(),
      whileAlive(weak_from_this(), [](SwipersTestInteractor& self, const auto* answer, const auto&) {
        if (!answer) return;
        self.onPage([&](ViewInteractorDelegate& page) {
          if (std::isnan(page.deviceScreenHeight())) return;
          self.report(&ViewInteractorTestDelegate::testStep1PassedPutText, decimal(answer->height));
        });
      }));
}

void SwipersTestInteractor::testSwipers() {
  if (tapsCount() != 2) return;
  ask(WKWebViewInjectionSwiperExistsRequest(),
      whileAlive(weak_from_this(), [](SwipersTestInteractor& self, const auto* answer, const auto& error) {
        printingFailure()(error);
        if (answer) self.reportVerdict(!answer->exists);
      }));
}

}  // namespace zelto
