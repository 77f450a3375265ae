/*
 * Checks, with a keychain held in memory, that a presaved login stays apart from the saved one and
 * that an unusable keychain item reads as no login.
 */
#include "device/credentials_store.h"

#include <gmock/gmock.h>

#include "support/memory_keychain.h"
#include "support/recorded_console.h"

namespace zelto::CredentialsStore {
namespace {

TEST(CredentialsStore, HoldsThePresavedLoginInMemoryOnly) {
  test::RecordedConsole console;
  test::MemoryKeychain keychain;
  EXPECT_FALSE(getPresavedCredential());
  preSave({"old@portal.example", "old"});
  preSave({"ada@portal.example", "secret"});
  EXPECT_TRUE(keychain.entries.empty());

  // Saving and clearing act on the keychain, so neither may touch the presaved login, of which the
  // last one counts.
  saveCredential("other@portal.example", "other");
  clearCredentials();
  EXPECT_EQ(getPresavedCredential().value().email, "ada@portal.example");
}

TEST(CredentialsStore, ReadsAnItemThatIsNoLoginAsNothingAndSilently) {
  test::RecordedConsole console;
  test::MemoryKeychain keychain;
  const platform::KeychainQuery login{platform::SecClass::genericPassword, "com.quenlor.zelto"};
  // The first two items hold bytes that are not valid UTF-8, and the third lacks its first field.
  const platform::KeychainItem items[] = {{"\xff", "secret"}, {"ada", "\xc3"}, {std::nullopt, "secret"}};
  for (const auto& item : items) {
    keychain.entries = {{login, item}};
    EXPECT_FALSE(readCredential());
  }
  EXPECT_THAT(console.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace zelto::CredentialsStore
