/*
 * Makes RSA private keys with OpenSSL and keeps them as encoded bytes, which are accepted from
 * outside once OpenSSL can parse them.
 */
#include "platform/sec_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/linux/glib_support.h"

namespace platform {

using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;

std::variant<SecKey, Error> SecKey::createRandom(unsigned sizeInBits) {
  const OwnedKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{sizeInBits}));
  // With a null output the call just measures the encoding. A missing key counts as size 0 and
  // shares the error path.
  const int size = key ? i2d_PrivateKey(key.get(), nullptr) : 0;
  if (size <= 0) return Error{"OpenSSL", ERR_GET_REASON(ERR_get_error()), "The key could not be generated."};

  std::string der(size, '\0');
  // Encoding moves the pointer it is given past the written bytes, hence a separate cursor.
  auto* cursor = reinterpret_cast<unsigned char*>(der.data());
  i2d_PrivateKey(key.get(), &cursor);
  return SecKey(std::move(der));
}

std::optional<SecKey> SecKey::createWithData(const std::string& bytes) {
  const auto* cursor = reinterpret_cast<const unsigned char*>(bytes.data());
  const OwnedKey key(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(bytes.size())));
  if (!key) return std::nullopt;
  return SecKey(bytes);
}

}  // namespace platform
