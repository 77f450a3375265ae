#include "harness/keychain_self_tests.h"

namespace zelto::TestArguments {
namespace {

bool keySurvivesRoundTrip() {
  const auto generated = CredentialsStore::generateSecKey();
  if (!generated || !CredentialsStore::saveKey(*generated)) return false;
  const auto read = CredentialsStore::readKey();
  if (!read || read->externalRepresentation() != generated->externalRepresentation()) return false;
  CredentialsStore::clearKey();
  return true;
}

bool loginSurvivesRoundTrip() {
  // Sample data: it opens nothing.
  const CredentialPair sample{"self-test@zelto.example", "Hwb9#Yuk$eLp2"};
  const auto isSample = [&](const std::optional<CredentialPair>& login) {
    return login && login->email == sample.email && login->password == sample.password;
  };

  CredentialsStore::clearCredentials();
  CredentialsStore::preSave(sample);
  const auto held = CredentialsStore::getPresavedCredential();
  if (!isSample(held) || !CredentialsStore::saveCredential(held->email, held->password)) return false;
  if (!isSample(CredentialsStore::readCredential())) return false;
  CredentialsStore::clearCredentials();
  return true;
}

}  // namespace

void testKeychainKey(ViewInteractorTestDelegate& delegate) { delegate.markUIAsTest(keySurvivesRoundTrip()); }
void testKeychainCredentials(ViewInteractorTestDelegate& delegate) { delegate.markUIAsTest(loginSurvivesRoundTrip()); }

}  // namespace zelto::TestArguments
