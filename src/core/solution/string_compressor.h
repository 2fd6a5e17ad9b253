// Compressed text: base64 of the text's length (4 bytes, little-endian) and its gzip stream.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace scoopwell::StringCompressor {

// No text may unpack to more bytes than this.
inline constexpr std::size_t kLongestText = 16 << 20;

std::string CompressString(std::string_view text);
// Nothing when the text is damaged or too long.
std::optional<std::string> DecompressString(std::string_view text);

}  // namespace scoopwell::StringCompressor
