/*
 * Converts by bit patterns: the leading ones of a first byte give the length of its sequence, and
 * each following byte carries six bits.
 */
#include "platform/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace scoopwell {

std::u32string DecodeUtf8(std::string_view text) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    // 0 for ASCII, 1 for a stray continuation byte.
    const std::size_t length = std::countl_one(lead);
    const bool isSequence = length >= 2 && length <= 4 && length <= text.size() &&
                            std::ranges::all_of(text.substr(1, length - 1), continues);
    char32_t code = length == 0 ? lead : U'?';
    if (isSequence) {
      code = lead & (0x7F >> length);
      for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    }
    decoded += code;
    // After a bad byte, decoding resumes at the very next one.
    text.remove_prefix(isSequence ? length : 1);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // For U+20AC two bytes follow, the low byte of 0xFF80 >> 2 is E0, and the result is E2 82 AC.
    const unsigned lead = following ? 0xFF80 >> following : 0;
    encoded += static_cast<char>(lead | code >> 6 * following);
    while (following--) encoded += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return encoded;
}

}  // namespace scoopwell
