#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/error.h"

namespace platform {

/// An RSA private key.
class SecKey {
 public:
  static std::variant<SecKey, Error> createRandom(unsigned sizeInBits);
  /// No value when the bytes are not the external representation of a key.
  static std::optional<SecKey> createWithData(const std::string& bytes);

  /// The key in the DER form of PKCS #1.
  const std::string& externalRepresentation() const { return der_; }

 private:
  explicit SecKey(std::string der) : der_(std::move(der)) {}

  std::string der_;
};

}  // namespace platform
