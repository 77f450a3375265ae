#include "device/credentials_store.h"

#include <utility>

#include "platform/console.h"
#include "platform/keychain.h"
#include "platform/text.h"

namespace zelto::CredentialsStore {
namespace {

using platform::console;
using platform::errSecSuccess;
using platform::keychain;
using platform::OSStatus;
using platform::SecKey;

constexpr const char* zeltoKeychainService = "com.quenlor.zelto";
constexpr unsigned keySizeInBits = 2048;

std::optional<CredentialPair> presavedCredential;

platform::KeychainQuery loginQuery() { return {platform::SecClass::genericPassword, zeltoKeychainService}; }
platform::KeychainQuery keyQuery() { return {platform::SecClass::key, zeltoKeychainService}; }

void printStatus(const char* text, OSStatus status) { console().print(text + std::to_string(status)); }

std::optional<CredentialPair> credentialFrom(const platform::KeychainItem& item) {
  if (!item.account || !platform::isValidUtf8(*item.account) || !platform::isValidUtf8(item.data)) return std::nullopt;
  return CredentialPair{*item.account, item.data};
}

OSStatus addKey(const SecKey& key) { return keychain().add(keyQuery(), {.data = key.externalRepresentation()}); }

}  // namespace

void preSave(CredentialPair credential) { presavedCredential = std::move(credential); }

std::optional<CredentialPair> getPresavedCredential() { return presavedCredential; }

void clearPresavedCredential() { presavedCredential.reset(); }

bool saveCredential(const std::string& email, const std::string& password) {
  clearCredentials();
  if (keychain().remove(loginQuery(), email) == errSecSuccess) {
    console().print("Credential successfully removed from Keychain.");
  }
  if (const OSStatus status = keychain().add(loginQuery(), {email, password}); status != errSecSuccess) {
    printStatus("Error saving credential to Keychain: ", status);
    return false;
  }
  console().print("Credential successfully saved to Keychain.");
  return true;
}

std::optional<CredentialPair> readCredential() {
  const auto match = keychain().copyMatching(loginQuery());
  if (match.item) return credentialFrom(*match.item);
  printStatus("Error reading credentials from Keychain: ", match.status);
  return std::nullopt;
}

void clearCredentials() {
  if (const OSStatus status = keychain().remove(loginQuery(), std::nullopt); status != errSecSuccess) {
    // Whoever reads the console may match this line as it is spelled.
    printStatus("Error removing credetials from Keychain: ", status);
    return;
  }
  console().print("Credentials successfully removed from Keychain.");
}

std::optional<SecKey> generateSecKey() {
  const auto created = SecKey::createRandom(keySizeInBits);
  if (const auto* error = std::get_if<platform::Error>(&created)) {
    console().print(error->description);
    return std::nullopt;
  }
  const auto& key = std::get<SecKey>(created);
  if (const OSStatus status = addKey(key); status != errSecSuccess) {
    printStatus("The generated key could not be stored: ", status);
    return std::nullopt;
  }
  return key;
}

bool saveKey(const SecKey& key) {
  clearKey();
  return addKey(key) == errSecSuccess;
}

std::optional<SecKey> readKey() {
  const auto match = keychain().copyMatching(keyQuery());
  return match.item ? SecKey::createWithData(match.item->data) : std::nullopt;
}

void clearKey() { keychain().remove(keyQuery(), std::nullopt); }

}  // namespace zelto::CredentialsStore
