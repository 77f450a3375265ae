#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using OSStatus = std::int32_t;

inline constexpr OSStatus errSecSuccess = 0;
/// There is no keychain, or it does not answer.
inline constexpr OSStatus errSecNotAvailable = -25291;
inline constexpr OSStatus errSecItemNotFound = -25300;
/// The keychain is locked, and the user did not unlock it.
inline constexpr OSStatus errSecInteractionNotAllowed = -25308;

enum class SecClass { genericPassword, key };

struct KeychainQuery {
  SecClass itemClass;
  /// The service of a password, or the application tag of a key.
  std::string service;

  bool operator==(const KeychainQuery&) const = default;
};

struct KeychainItem {
  std::optional<std::string> account;
  std::string data;
};

struct KeychainMatch {
  OSStatus status;
  /// Present exactly when the status is success.
  std::optional<KeychainItem> item;
};

/// The user's store of secrets. While it is locked, a call waits for the user to answer the desktop's unlock prompt.
class Keychain {
 public:
  virtual ~Keychain() = default;

  virtual OSStatus add(const KeychainQuery&, const KeychainItem&) = 0;
  virtual KeychainMatch copyMatching(const KeychainQuery&) = 0;
  /// Removes the matching items: all of them, or those of one account.
  virtual OSStatus remove(const KeychainQuery&, std::optional<std::string_view> account) = 0;
};

Keychain& keychain();

}  // namespace platform
