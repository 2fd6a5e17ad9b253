/*
 * Each draw moves a 64-bit state one step on, so the same seed and calls repeat the same values.
 */
#include "platform/base/chance.h"

#include <random>

namespace scoopwell {

// SplitMix64.
std::uint64_t RandomSequence::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24, with no rounding up to 1.
float RandomSequence::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomSequence::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Chance::Chance() : RandomSequence(std::random_device()()) {}

}  // namespace scoopwell
