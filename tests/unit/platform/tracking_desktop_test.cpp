/*
 * Answers the consent dialog as a user would and checks both the statuses handed to the callers
 * and the value kept in the user defaults. Callbacks append to answers, so tests wait for a number
 * of them.
 */
#include "platform/tracking.h"

#include <gmock/gmock.h>

#include "platform/user_defaults.h"
#include "support/desktop.h"
#include "support/message_dialog.h"

namespace platform {
namespace {

using Status = ATTrackingManager::AuthorizationStatus;
using testing::ElementsAre;

class TrackingConsent : public testing::Test {
 protected:
  TrackingConsent() { test::startToolkit(); }

  void request() {
    trackingManager().requestTrackingAuthorization([this](Status status) { answers.push_back(status); });
  }
  void waitForAnswers(std::size_t count) {
    test::waitUntil("the answers", [&] { return answers.size() == count; });
  }
  static auto stored() { return UserDefaults::standard().value<std::string>("TrackingAuthorization"); }

  std::vector<Status> answers;
};

TEST_F(TrackingConsent, IsAskedOnceForAllRequestsAndRemembered) {
  request();
  request();
  // Both requests are already waiting, so this single press has to answer the two of them.
  test::desktop("ui.press", "Allow");
  waitForAnswers(2);
  // Nobody presses anything for this one; the answer has to come from the earlier choice.
  request();
  waitForAnswers(3);
  EXPECT_THAT(answers, testing::Each(Status::authorized));
  EXPECT_EQ(stored(), "authorized");
  EXPECT_FALSE(test::dialog::isUp());
}

TEST_F(TrackingConsent, EscapeDenies) {
  request();
  test::waitUntil("the dialog", [] { return test::dialog::shows("Don't Allow"); });
  // Nothing may be stored while the dialog is still open.
  EXPECT_EQ(stored(), std::nullopt);
  test::desktop("ui.key", "Escape");
  waitForAnswers(1);
  EXPECT_THAT(answers, ElementsAre(Status::denied));
  EXPECT_EQ(stored(), "denied");
}

}  // namespace
}  // namespace platform
