/*
 * Checks how command line words become a UI test scenario with its account and its choice of
 * address. Each test goes through select, which yields nothing unless a known scenario and both
 * halves of the account are present.
 */
#include "harness/argument_parsers.h"

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

namespace zelto {
namespace {

std::optional<UITestInfo> select(const std::string& commandLine) {
  // Splitting at white space means that no word can be empty or contain a space; the first word
  // takes the place of the program's name.
  std::istringstream words("zelto " + commandLine);
  return TestArguments::getArgumentsTestInfo(std::vector<std::string>(std::istream_iterator<std::string>(words), {}));
}

// Values must directly follow their option and match in case: "PASS" fails where "pass" works, and
// a fullFlow at the end of the line is not found.
TEST(ArgumentParsers, SelectNothingFromWhatIsIncompleteOrUnknown) {
  for (const char* commandLine : {
           "",
           "--swipers",
           "--testBiometrics PASS",
           "--decisionHandlers otpAuth",
           "--testEmail a --eula accept",
           "https://app.portal.example/ --eula accept",
           "--testBiometricsFlows --testEmail a --testPassword b fullFlow",
           "--testBiometricsFlows fullFlow --testEmail a",
           "--inactivityModes --testEmail --testPassword b",
           "--inactivityModes --testEmail a --testPassword",
           "--inactivityModes --testEmail a --testEmail2 --testPassword b",
           "--inactivityModes --testEmail2 a --testPassword2 b",
       }) {
    EXPECT_FALSE(select(commandLine)) << commandLine;
  }
}

// The word after an option is its value even if it looks like an option, so the password is
// "--testEmail". The last --testEmail has nothing after it and leaves b in place.
TEST(ArgumentParsers, TakeTheLastValueOfAnOption) {
  const auto info =
      select("--inactivityModes --testEmail a --testPassword --testEmail --testEmail b --testEmail").value();
  const CredentialPair account = std::get<UITestCase::Background>(info.testCase).credential;
  EXPECT_EQ(account.email, "b");
  EXPECT_EQ(account.password, "--testEmail");
}

TEST(ArgumentParsers, GiveTheAlternateAddressToThreeScenariosOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"--eula accept", true},
      {"--swipers languages", true},
      {"--inactivityModes", true},
      {"--testBiometrics pass", false},
      {"--testBiometricsDismissModalFlow", false},
      {"--decisionHandlers otpauth", false},
  };
  for (const auto& [scenario, alternate] : cases) {
    const std::string commandLine = scenario + " --testEmail a --testPassword b";
    EXPECT_FALSE(select(commandLine).value().useAlternateUrl) << scenario;
    // The three other scenarios still parse but ignore the flag.
    EXPECT_EQ(select(commandLine + " --useAlternateTestUrl").value().useAlternateUrl, alternate) << scenario;
  }
}

}  // namespace
}  // namespace zelto
