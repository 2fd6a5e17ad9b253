/*
 * Makes a salted PBKDF2 hash for a new password and checks a later one by repeating the
 * computation with the stored salt. Both ways go through Stretch, so changing its rounds, digest
 * or lengths would make every hash already stored stop matching.
 */
#include "server/passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace scoopwell::server {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kRounds = 100000;

std::string Hex(const unsigned char* bytes, int count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < count; ++i) {
    // The high half of the byte comes first, so 0x3f gives "3f".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::string Stretch(const std::string& password, const std::string& salt) {
  std::array<unsigned char, kHashBytes> hash{};
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()),
                    static_cast<int>(salt.size()), kRounds, EVP_sha256(), kHashBytes, hash.data());
  return Hex(hash.data(), kHashBytes);
}

}  // namespace

Secret HashPassword(const std::string& password) {
  std::array<unsigned char, kSaltBytes> salt{};
  RAND_bytes(salt.data(), kSaltBytes);
  Secret secret;
  secret.password_salt = Hex(salt.data(), kSaltBytes);
  // The hash takes the salt as its 32 hexadecimal characters, not as the 16 raw bytes, because the
  // text is what PasswordMatches gets back.
  secret.password_hash = Stretch(password, secret.password_salt);
  return secret;
}

bool PasswordMatches(const Secret& secret, const std::string& password) {
  if (secret.password_hash.empty()) return false;
  const std::string hash = Stretch(password, secret.password_salt);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
  return hash.size() == secret.password_hash.size() &&
         CRYPTO_memcmp(hash.data(), secret.password_hash.data(), hash.size()) == 0;
}

}  // namespace scoopwell::server
