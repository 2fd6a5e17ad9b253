// A sound as 16-bit mono samples, and its form as a WAV file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoopwell {

struct Wave {
  // Reads what `Encode` writes. Any other file, and one without samples, gives nothing.
  static std::optional<Wave> Decode(std::string_view bytes);
  std::string Encode() const;

  float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }

  int rate = 0;  // Samples a second.
  std::vector<std::int16_t> samples;
};

}  // namespace scoopwell
