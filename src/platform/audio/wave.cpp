/*
 * Converts samples to and from one exact form of WAV file: a 44-byte header, then 16-bit mono
 * samples, both copied straight from memory. `Decode` does not interpret the header; it builds the
 * one `Encode` would write for the same rate and count and demands equality. Stereo files, extra
 * chunks and wrong sizes are refused that way.
 */
#include "platform/audio/wave.h"

#include <bit>
#include <cstring>

namespace scoopwell {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied as they are");

constexpr std::uint32_t kSampleSize = sizeof(std::int16_t);
constexpr std::uint32_t kHighestRate = 192000;

struct Header {
  Header() = default;
  // The file size leaves out the first 8 bytes: 100 samples give 36 + 200 = 236, with a data size
  // of 200.
  Header(std::uint32_t samplesPerSecond, std::size_t sampleCount)
      : fileSize(sizeof(Header) - 8 + sampleCount * kSampleSize),
        rate(samplesPerSecond),
        bytesPerSecond(samplesPerSecond * kSampleSize),
        dataSize(sampleCount * kSampleSize) {}

  bool operator==(const Header&) const = default;

  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t fileSize = 0;  // Of all that follows this field.
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t plainSamples = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerSample = kSampleSize;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataSize = 0;
};
// Padding between the fields would break both the copying and the file's layout.
static_assert(sizeof(Header) == 44);

}  // namespace

std::optional<Wave> Wave::Decode(std::string_view bytes) {
  if (bytes.size() < sizeof(Header) + kSampleSize) return std::nullopt;
  Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  const std::size_t count = (bytes.size() - sizeof header) / kSampleSize;
  // The rate is the one field taken from the file as it stands; 0 would make `seconds` divide by
  // zero.
  if (header.rate == 0 || header.rate > kHighestRate) return std::nullopt;
  if (header != Header(header.rate, count)) return std::nullopt;

  Wave wave{static_cast<int>(header.rate), std::vector<std::int16_t>(count)};
  std::memcpy(wave.samples.data(), bytes.data() + sizeof header, header.dataSize);
  return wave;
}

std::string Wave::Encode() const {
  const Header header(rate, samples.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
}

}  // namespace scoopwell
