/*
 * Checks how the device's answers turn into a biometry type, a status, a stored choice and a
 * prompt result. A test sets the scripted device's type and check result, calls a static
 * Biometrics function and, where a prompt opens, answers it through the same device. Results are
 * read from the recorded outcomes, the console lines and the "BiometricsUsing" value in the user
 * defaults, which the fixture shares with the code it calls.
 */
#include "device/biometrics.h"

#include <gmock/gmock.h>

#include "platform/user_defaults.h"
#include "support/recorded_console.h"
#include "support/scripted_authenticator.h"

namespace zelto {
namespace {

using platform::LAError;
using platform::LAPolicy;
using platform::LAResult;
using testing::ElementsAre;
using enum BiometricsUsing;
using enum platform::LABiometryType;

const LAResult yes = LAResult::passed();
// The code equals the -8 that stands for a lockout below, but the domain is another one, so a
// mapping that looked at the number alone would take this for a lockout.
const LAResult foreignError{.error = platform::Error{"Other", -8, "Something else."}};
LAResult no(int code) { return LAResult::failed(static_cast<LAError>(code)); }

class BiometricsTest : public testing::Test {
 protected:
  void check(bool allowPincode = false) {
    // The stored value is read inside the callback, so a test can tell a choice written before
    // completion from one written just after it.
    Biometrics::checkBiometry(allowPincode, "Get credentials", [this](bool success) {
      outcomes.push_back(success);
      storedAtCompletion = stored();
    });
  }
  static std::optional<std::int64_t> stored() {
    return platform::UserDefaults::standard().value<std::int64_t>("BiometricsUsing");
  }

  test::RecordedConsole console;
  test::ScriptedAuthenticator device;
  std::vector<bool> outcomes;
  std::optional<std::int64_t> storedAtCompletion;
};

// The same code means different things per sensor: -6 gives no_hardware for touchID but
// no_permission for faceID, and -8 counts as success for touchID but as no_hardware for faceID.
// For none, opticID and an unknown type the status is no_hardware even though the check passes.
TEST_F(BiometricsTest, ReducesTheDevicesAnswersToAStatus) {
  const struct {
    platform::LABiometryType type;
    LAResult check;
    const char* status;
  } cases[] = {
      {none, yes, "no_hardware"},
      {opticID, yes, "no_hardware"},
      {touchID, yes, "success"},
      {touchID, no(-1004), "no_permission"},
      {touchID, no(-8), "success"},
      {touchID, no(-7), "not_enrolled"},
      {touchID, no(-6), "no_hardware"},
      {touchID, foreignError, "no_hardware"},
      {faceID, yes, "success"},
      {faceID, no(-6), "no_permission"},
      {faceID, no(-7), "no_hardware"},
      {faceID, no(-8), "no_hardware"},
      {static_cast<platform::LABiometryType>(8), yes, "no_hardware"},
  };
  for (const auto& row : cases) {
    device.type = row.type;
    device.canEvaluate = row.check;
    EXPECT_EQ(Biometrics::biometryType(), row.type);
    // The reference points into the array, so the subtraction gives the row's index; with a copied
    // row it would not.
    EXPECT_EQ(rawValue(Biometrics::availabilityStatus()), row.status) << "row " << &row - cases;
  }
  EXPECT_THAT(console.lines, ElementsAre("Unknown biometry type: LABiometryType(8) (raw value = 8"));
}

TEST_F(BiometricsTest, ReadsTheStoredChoiceOnceAndOnlyWhileBiometricsWork) {
  auto& defaults = platform::UserDefaults::standard();
  device.canEvaluate = no(-8);
  EXPECT_EQ(Biometrics::biometricsUsing(), lockedOut);
  // An empty result is neither a success nor an error, which leads to the line ending in "no
  // error".
  device.canEvaluate = {};
  EXPECT_EQ(Biometrics::biometricsUsing(), notAvailable);
  EXPECT_THAT(console.lines, ElementsAre("Biometrics not available: " + no(-8).error->description, "-8",
                                         "Biometrics not available: no error"));
  EXPECT_EQ(stored(), std::nullopt);

  device.canEvaluate = yes;
  defaults.setValue("BiometricsUsing", std::int64_t{3});
  EXPECT_EQ(Biometrics::biometricsUsing(), useBiometrics);
  // The store changes behind the remembered choice: 3 was read first, so 4 goes unnoticed until
  // resetBiometryUsing drops what was remembered.
  defaults.setValue("BiometricsUsing", std::int64_t{4});
  EXPECT_EQ(Biometrics::biometricsUsing(), useBiometrics);
  Biometrics::resetBiometryUsing();
  EXPECT_EQ(Biometrics::biometricsUsing(), notAskedYet);
  EXPECT_EQ(stored(), 2);
}

TEST_F(BiometricsTest, AStoredNotAvailableMeansNotAskedYet) {
  platform::UserDefaults::standard().setValue("BiometricsUsing", std::int64_t{0});
  EXPECT_EQ(Biometrics::biometricsUsing(), notAskedYet);
}

TEST_F(BiometricsTest, StoresTheOutcomeOfAPromptBeforeCompleting) {
  const struct {
    BiometricsUsing before;
    LAResult reply;
    BiometricsUsing after;
    const char* lastLine;
  } cases[] = {
      {dontUseBiometrics, yes, useBiometrics, "yes"},
      {notAskedYet, no(-2), dontUseBiometrics, "userCancel"},
      {useBiometrics, no(-1), useBiometrics, "authenticationFailed"},
      {notAskedYet, no(-99), dontUseBiometrics, "???"},
      {notAskedYet, foreignError, dontUseBiometrics, "No error but not success"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.lastLine);
    Biometrics::setBiometricsUsing(row.before);
    check();
    device.answer(row.reply);
    // Emptying the list here keeps the rows apart, and a second completion within one row would
    // show up.
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(row.reply.success));
    EXPECT_EQ(storedAtCompletion, static_cast<int>(row.after));
    EXPECT_EQ(console.lines.back(), row.lastLine);
  }
}

TEST_F(BiometricsTest, FallsBackToThePasscodeWithTheSameReason) {
  check();
  device.fail(LAError::userFallback);
  // Choosing the fallback must not complete the request; the outcome waits for the second prompt.
  EXPECT_TRUE(outcomes.empty());
  device.pass();
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_EQ(device.prompts[0].policy, LAPolicy::deviceOwnerAuthenticationWithBiometrics);
  EXPECT_EQ(device.prompts[1].policy, LAPolicy::deviceOwnerAuthentication);
  EXPECT_EQ(device.prompts[1].reason, "Get credentials");
}

TEST_F(BiometricsTest, AsksForThePasscodeWhereBiometryIsMissingOrLockedOut) {
  // allowPincode is false here, so the passcode prompt follows from the error code and not from
  // the flag.
  for (const int code : {-8, -6, -3}) {
    device.canEvaluate = no(code);
    check();
    ASSERT_TRUE(device.isPrompting()) << code;
    EXPECT_EQ(device.prompts.back().policy, LAPolicy::deviceOwnerAuthentication) << code;
    device.pass();
  }
}

TEST_F(BiometricsTest, FailsAtOnceWhereItCannotPrompt) {
  const struct {
    LAResult check;
    std::string firstLine;
  } cases[] = {
      {no(-7), "Unhandled LA error: No finger is enrolled. (code=-7"},
      {no(-11), "Biometrics not available: Authentication is not possible."},
      {foreignError, "Something else."},
      {yes, ""},
  };
  device.type = none;
  for (const auto& row : cases) {
    // Puts the stored value back to 2, so the 4 expected below must come from this row.
    Biometrics::resetBiometryUsing();
    device.canEvaluate = row.check;
    check();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));
    EXPECT_EQ(console.take().at(0), row.firstLine);
    EXPECT_EQ(stored(), 4);
  }
  EXPECT_TRUE(device.prompts.empty());
}

}  // namespace
}  // namespace zelto
