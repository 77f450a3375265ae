/*
 * Runs biometric checks against a fingerprint reader, a password dialog and a settings store set
 * up for the test. A test starts the reader if it needs one, calls check(), then acts as the user
 * by touching the reader or using the dialog. Outcomes arrive asynchronously in a list, and
 * expectEnding() takes them out together with the console line that names the reason. What is left
 * in the list at the end fails the test.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "device/biometrics.h"
#include "platform/user_defaults.h"
#include "support/desktop.h"
#include "support/message_dialog.h"
#include "support/recorded_console.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using test::desktop;
using test::waitUntil;
using testing::Contains;
using testing::ElementsAre;
using Status = BiometryAvailabilityStatus;
namespace dialog = test::dialog;

class Prompt : public testing::Test {
 protected:
  Prompt() { test::startToolkit(); }

  static void startReader() { desktop("reader.start"); }
  static void touch(const char* finger) { desktop("reader.touch", finger); }
  static std::string password() { return desktop("password"); }
  static void waitForText(const char* text) {
    waitUntil(text, [&] { return dialog::shows(text); });
  }

  void check(bool allowPincode = false) {
    console.take();
    Biometrics::checkBiometry(allowPincode, "Get credentials", [this](bool success) { outcomes.push_back(success); });
  }

  /// Waits for the one completion, which follows the console line `ending`.
  void expectEnding(const std::string& ending) {
    waitUntil("the completion", [&] { return !outcomes.empty(); });
    // Exactly one outcome must be there, and it is true only for the ending "yes". Emptying the
    // list lets the next check() start afresh and lets TearDown() catch a completion that comes
    // twice.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(ending == "yes"));
    EXPECT_THAT(console.take(), Contains(ending));
  }

  void TearDown() override { EXPECT_TRUE(outcomes.empty()); }

  test::RecordedConsole console;
  std::vector<bool> outcomes;
};

TEST_F(Prompt, TheStatusFollowsTheReader) {
  // The status follows the reader with a delay, so it is polled rather than read once after a
  // change.
  const auto waitForStatus = [](Status status) {
    waitUntil(rawValue(status), [&] { return Biometrics::availabilityStatus() == status; });
  };
  EXPECT_EQ(Biometrics::availabilityStatus(), Status::noHardware);
  EXPECT_EQ(Biometrics::biometryType(), platform::LABiometryType::none);
  desktop("reader.start", /*enrolled=*/false);
  waitForStatus(Status::notEnrolled);
  startReader();
  waitForStatus(Status::success);
  EXPECT_EQ(Biometrics::biometryType(), platform::LABiometryType::touchID);
  desktop("reader.deny");
  waitForStatus(Status::noPermission);
}

TEST_F(Prompt, NeitherABurstNorAHungDaemonHoldsUpTheMainThread) {
  const auto expectBurstToEndIn = [](Status status) {
    const auto start = std::chrono::steady_clock::now();
    // Asking 10000 times must stay below 5 seconds in total, which leaves no room for waiting on
    // the reader in a call. The frozen reader is asked in two bursts, as a first timeout must not
    // make later questions block.
    for (int question = 0; question < 10'000; ++question) {
      Biometrics::availabilityStatus();
      ASSERT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
    waitUntil(rawValue(status), [&] { return Biometrics::availabilityStatus() == status; });
  };
  startReader();
  expectBurstToEndIn(Status::success);
  desktop("reader.freeze");
  expectBurstToEndIn(Status::noHardware);
  expectBurstToEndIn(Status::noHardware);
  desktop("reader.thaw");
}

TEST_F(Prompt, PassesOnlyForTheEnrolledFinger) {
  startReader();
  check();
  waitForText("Get credentials");
  touch("wrong");
  waitForText("Not recognized. Try again.");
  // A wrong finger changes the text but does not complete the check.
  EXPECT_TRUE(outcomes.empty());
  touch("right");
  expectEnding("yes");
  EXPECT_FALSE(dialog::isUp());
}

TEST_F(Prompt, CancellingFreesTheReaderForTheNextPrompt) {
  startReader();
  check();
  dialog::press("Cancel");
  expectEnding("userCancel");
  check();
  touch("right");
  expectEnding("yes");
}

TEST_F(Prompt, FallsBackToThePasswordWhereAFingerStillCounts) {
  startReader();
  check();
  dialog::press("Use Password");
  dialog::enterPassword(password());
  expectEnding("yes");

  // The second round switches to the password and then uses the finger after all, so the reader
  // must go on listening behind the password field.
  check();
  dialog::press("Use Password");
  waitForText("Confirm");
  EXPECT_FALSE(dialog::shows("Use Password"));
  touch("right");
  expectEnding("yes");
}

TEST_F(Prompt, FiveWrongFingersLockTheReaderUntilThePasswordIsGiven) {
  startReader();
  check();
  // Three wrong fingers end one check, but the count carries on into the next: 3 + 2 = 5 locks the
  // reader. From then on a check asks for the password at once, and a right one lifts the lock.
  for (int attempt = 0; attempt < 3; ++attempt) touch("wrong");
  expectEnding("authenticationFailed");
  check();
  for (int attempt = 0; attempt < 2; ++attempt) touch("wrong");
  expectEnding("touchIDLockout");
  EXPECT_EQ(Biometrics::biometricsUsing(), BiometricsUsing::lockedOut);

  check();
  waitForText("Enter the password of this device.");
  dialog::enterPassword(password());
  expectEnding("yes");
  EXPECT_EQ(Biometrics::biometricsUsing(), BiometricsUsing::useBiometrics);
}

TEST_F(Prompt, ALockoutOutlastsARestart) {
  // Stands for a count stored by an earlier run; five in a row is the point at which the reader is
  // locked.
  platform::UserDefaults::standard().setValue("WrongFingersInARow", std::int64_t{5});
  startReader();
  EXPECT_EQ(Biometrics::biometricsUsing(), BiometricsUsing::lockedOut);
}

TEST_F(Prompt, WithoutAReaderGivesThreeAttemptsAtThePassword) {
  check();
  // The empty entry must not use up an attempt. "first" and "second" are two, so the right
  // password is the third and still passes; if the empty one counted, it would come too late.
  dialog::enterPassword("");
  dialog::enterPassword("first");
  waitForText("Wrong password. Try again.");
  dialog::enterPassword("second");
  dialog::enterPassword(password());
  expectEnding("yes");

  check();
  for (const char* guess : {"first", "second", "third"}) dialog::enterPassword(guess);
  expectEnding("authenticationFailed");
}

TEST_F(Prompt, ACancelledPasswordCheckCountsForNothing) {
  // Fetched beforehand, so that Cancel follows directly on the password, while it is still being
  // checked. The right password must then not turn the result into a success.
  const std::string right = password();
  check();
  waitForText("Cancel");
  dialog::enterPassword(right);
  dialog::press("Cancel");
  expectEnding("userCancel");
}

TEST_F(Prompt, ASecondPromptFailsAndLeavesTheFirstAlone) {
  startReader();
  check();
  check();
  // The second check ends by itself, and the finger that follows belongs to the first.
  expectEnding("systemCancel");
  touch("right");
  expectEnding("yes");
}

TEST_F(Prompt, FailsWhileTheReaderIsInUse) {
  startReader();
  desktop("reader.claim");
  check();
  expectEnding("systemCancel");
}

TEST_F(Prompt, FailsWhenTheDaemonDiesAndWorksOnceItIsBack) {
  startReader();
  check();
  touch("wrong");
  waitForText("Not recognized. Try again.");
  desktop("reader.kill");
  expectEnding("systemCancel");

  startReader();
  waitUntil("the reader", [] { return Biometrics::availabilityStatus() == Status::success; });
  // With the password allowed, losing the reader moves the prompt on to the password. The check
  // before, without it, ended with systemCancel.
  check(true);
  desktop("reader.kill");
  waitForText("The fingerprint reader is not available.");
  dialog::enterPassword(password());
  expectEnding("yes");
}

// The process ends with the prompt up, the reader claimed and PAM at work; a hang or a crash then fails the test.
TEST_F(Prompt, DoesNotStandInTheWayOfQuitting) {
  startReader();
  check(true);
  touch("wrong");
  dialog::enterPassword("wrong");
  EXPECT_TRUE(dialog::shows("Checking…"));
}

}  // namespace
}  // namespace zelto
