/*
 * Exercises saving, reading and clearing of the login and the key against a keyring daemon that
 * desktop() starts, locks, kills or freezes. Most tests save a login first, then disturb the
 * daemon and compare return values and console lines. The stored items outlive the daemon, so a
 * login saved before a kill is expected again after the next start.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "device/credentials_store.h"
#include "platform/files.h"
#include "support/desktop.h"
#include "support/recorded_console.h"

namespace zelto::CredentialsStore {
namespace {

using namespace std::chrono_literals;
using test::desktop;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

// Compared as whole lines, so these must match what the store prints; the three error texts are
// prefixes and get the status code appended.
const std::string saved = "Credential successfully saved to Keychain.";
const std::string cleared = "Credentials successfully removed from Keychain.";
const std::string saveError = "Error saving credential to Keychain: ";
const std::string readError = "Error reading credentials from Keychain: ";
const std::string clearError = "Error removing credetials from Keychain: ";

class Keyring : public testing::Test {
 protected:
  void saveLogin() {
    desktop("keyring.start");
    ASSERT_TRUE(saveCredential("ada@portal.example", "hunter2"));
    // Drops the lines of the first save, so that a test compares just what it causes itself.
    console.take();
  }

  static void expectLogin() { EXPECT_THAT(readCredential(), Optional(FieldsAre("ada@portal.example", "hunter2"))); }

  // Two calls give three lines, because saving clears the old login first and reports that failure
  // before its own.
  void expectEveryCallToFailWith(const std::string& status) {
    EXPECT_FALSE(readCredential());
    EXPECT_FALSE(saveCredential("eve@portal.example", "other"));
    EXPECT_THAT(console.take(), ElementsAre(readError + status, clearError + status, saveError + status));
  }

  test::RecordedConsole console;
};

TEST_F(Keyring, SavesReplacesAndClearsTheLogin) {
  desktop("keyring.start");
  EXPECT_FALSE(readCredential());
  EXPECT_TRUE(saveCredential("ada@portal.example", "hunter2"));
  // Clearing an empty keyring reports -25300, but the save goes on and succeeds.
  EXPECT_THAT(console.take(), ElementsAre(readError + "-25300", clearError + "-25300", saved));
  expectLogin();

  // The length 4 keeps the zero byte and the b after it; without it the string would end at "1:".
  const CredentialPair logins[] = {{"zoë@portal.example", "päß🔑"}, {"3:a", std::string("1:\0b", 4)}, {"", ""}};
  for (const auto& login : logins) {
    EXPECT_TRUE(saveCredential(login.email, login.password));
    EXPECT_THAT(console.take(), ElementsAre(cleared, saved));
    EXPECT_THAT(readCredential(), Optional(FieldsAre(login.email, login.password)));
  }

  clearCredentials();
  EXPECT_FALSE(readCredential());
  EXPECT_THAT(console.take(), ElementsAre(cleared, readError + "-25300"));
}

TEST_F(Keyring, LeavesTheLoginReadableInNoFile) {
  saveLogin();
  int keyrings = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(platform::dataDirectory().parent_path())) {
    if (!file.is_regular_file()) continue;
    // Counting the keyring files proves that the search reached them; otherwise a wrong directory
    // would pass unnoticed.
    keyrings += file.path().extension() == ".keyring";
    EXPECT_THAT(platform::readFile(file).value(), Not(AnyOf(HasSubstr("ada@portal"), HasSubstr("hunter2"))));
  }
  EXPECT_GT(keyrings, 0);
}

TEST_F(Keyring, KeepsTheKeyApartFromTheLogin) {
  saveLogin();
  const auto older = generateSecKey().value();
  // generateSecKey stores the key itself, so readKey finds it without a saveKey.
  EXPECT_EQ(readKey().value().externalRepresentation(), older.externalRepresentation());
  const auto newer = generateSecKey().value();
  EXPECT_NE(newer.externalRepresentation(), older.externalRepresentation());
  EXPECT_TRUE(saveKey(older));
  EXPECT_EQ(readKey().value().externalRepresentation(), older.externalRepresentation());

  clearKey();
  EXPECT_FALSE(readKey());
  expectLogin();
}

TEST_F(Keyring, TellsALockedKeyringFromAnEmptyOne) {
  saveLogin();
  desktop("keyring.lock");
  expectEveryCallToFailWith("-25308");
  desktop("keyring.kill");
  desktop("keyring.start");
  // The failed save for eve must have left the earlier login in place.
  expectLogin();
}

TEST_F(Keyring, FailsWithoutTheDaemonAndWorksOnceItIsBack) {
  saveLogin();
  desktop("keyring.kill");
  expectEveryCallToFailWith("-25291");
  EXPECT_FALSE(generateSecKey());
  desktop("keyring.start");
  expectLogin();
}

TEST_F(Keyring, FailsWithoutASessionBus) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", true);
  expectEveryCallToFailWith("-25291");
}

TEST_F(Keyring, AHungDaemonHoldsUpABurstOfReadsOnlyOnce) {
  saveLogin();
  desktop("keyring.freeze");
  const auto start = std::chrono::steady_clock::now();
  for (int read = 0; read < 10'000; ++read) {
    ASSERT_FALSE(readCredential());
    // Checked after each read, so a wait per read fails early: 8 s over 10,000 reads leaves 0.8 ms
    // for one.
    ASSERT_LT(std::chrono::steady_clock::now() - start, 8s);
  }
  desktop("keyring.thaw");
  saveCredential("ada@portal.example", "hunter2");
  expectLogin();
}

}  // namespace
}  // namespace zelto::CredentialsStore
