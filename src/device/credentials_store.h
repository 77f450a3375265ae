#pragma once

#include <optional>
#include <string>

#include "platform/sec_key.h"

namespace zelto {

struct CredentialPair {
  std::string email;
  std::string password;
};

/// The user's one saved login, which lies in the keychain and nowhere else.
namespace CredentialsStore {

/// The login that the page has just used, held in memory only, for a later save. A save keeps it; clear forgets it.
void preSave(CredentialPair);
std::optional<CredentialPair> getPresavedCredential();
void clearPresavedCredential();

/// Replaces the saved login. The old one is cleared first, so a failure can leave none.
bool saveCredential(const std::string& email, const std::string& password);
std::optional<CredentialPair> readCredential();
void clearCredentials();

/// The key of the keychain's self-test. A generated key is stored at once.
std::optional<platform::SecKey> generateSecKey();
bool saveKey(const platform::SecKey&);
std::optional<platform::SecKey> readKey();
void clearKey();

}  // namespace CredentialsStore

}  // namespace zelto
