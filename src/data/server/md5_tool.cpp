/*
 * Hashes a text with OpenSSL and prints each of the 16 bytes as two digits, so 10 becomes "0a".
 */
#include "data/server/md5_tool.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace scoopwell::MD5Tool {

std::string md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace scoopwell::MD5Tool
