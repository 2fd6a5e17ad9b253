/*
 * Packs text into base64 and unpacks it again. CompressString puts the length before the gzip
 * stream and encodes both together; DecompressString undoes these steps in reverse and gives
 * nothing as soon as one fails. Sizes are bounded on the way in and while inflating.
 */
#include "core/solution/string_compressor.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <cctype>
#include <cstdint>

#include "platform/base/log.h"

namespace scoopwell::StringCompressor {
namespace {

constexpr std::size_t kPrefixSize = 4;
// Adding 16 asks zlib for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 16 << 10;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* RoomIn(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
  // Each 3 bytes, or part of them, become 4 letters, and EVP_EncodeBlock adds a terminating zero:
  // 5 bytes need 8 + 1. The resize then drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

// Padding comes out as zero bytes, which lie harmlessly beyond the end of the gzip stream.
std::optional<std::string> FromBase64(std::string_view spacedText) {
  std::string text(spacedText);
  // EVP_DecodeBlock rejects white space between letters, so line breaks must go first.
  std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), static_cast<int>(text.size()));
  if (size < 0) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

// The fields not named are zero, which makes zlib use its own allocator. The stream only points at
// the input, which must outlive it.
z_stream StreamOver(std::string_view input) {
  return {.next_in = BytesOf(input), .avail_in = static_cast<uInt>(input.size())};
}

std::string Gzip(std::string_view text) {
  z_stream stream = StreamOver(text);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    Fatal("No memory to compress in");
  }
  // With room for the worst case, a single deflate call can finish the stream.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_out = RoomIn(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// Grows with what the stream really holds, whatever its prefix claims.
std::optional<std::string> Gunzip(std::string_view packed) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  std::string text;
  int status = Z_OK;
  // A stream cut short ends the loop too, since inflate then reports an error for lack of input.
  // The test is `<=` because a text of exactly the limit may need one more round to reach the
  // stream's end.
  while (status == Z_OK && text.size() <= kLongestText) {
    text.resize(stream.total_out + kChunkSize);
    // Set anew in each round, for the resize may have moved the text.
    stream.next_out = RoomIn(text) + stream.total_out;
    stream.avail_out = kChunkSize;
    status = inflate(&stream, Z_NO_FLUSH);
    text.resize(stream.total_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || text.size() > kLongestText) return std::nullopt;
  return text;
}

}  // namespace

std::string CompressString(std::string_view text) {
  std::string block;
  for (std::size_t byte = 0; byte < kPrefixSize; ++byte) {
    // Lowest byte first: a length of 300 gives 44, 1, 0, 0.
    block += static_cast<char>(text.size() >> 8 * byte);
  }
  return ToBase64(block + Gzip(text));
}

std::optional<std::string> DecompressString(std::string_view text) {
  if (text.size() > 2 * kLongestText) return std::nullopt;
  const std::optional<std::string> block = FromBase64(text);
  if (!block || block->size() < kPrefixSize) return std::nullopt;

  std::uint32_t length = 0;
  for (std::size_t byte = 0; byte < kPrefixSize; ++byte) {
    length |= std::uint32_t{BytesOf(*block)[byte]} << 8 * byte;
  }
  std::optional<std::string> unpacked = Gunzip(std::string_view(*block).substr(kPrefixSize));
  // A stream shorter than its prefix says is refused; a longer one is cut to that length.
  if (!unpacked || unpacked->size() < length) return std::nullopt;
  unpacked->resize(length);
  return unpacked;
}

}  // namespace scoopwell::StringCompressor
