#include "core/math/qb_random.h"

#include <algorithm>
#include <cmath>

#include "core/math/qb_math.h"

namespace scoopwell::QBRandom {
namespace {

constexpr std::uint32_t kMultiplier = 16807;
constexpr std::uint32_t kModulus = 2147483647;
constexpr float kLargestBelowOne = 0x1.fffffep-1f;

std::uint32_t seed = 1;

// The product wraps at 32 bits before the modulo. Stored levels rely on this very sequence.
std::uint32_t Generate() { return seed = seed * kMultiplier % kModulus; }

// The highest states would round up to 1, and callers index lists with what they draw.
float NextDouble() { return std::min(static_cast<float>(Generate()) * 0x1p-31f, kLargestBelowOne); }

int Floor(float value) { return QBMath::TruncateToInt(std::floor(value)); }

}  // namespace

void SetSeed(std::uint32_t newSeed) {
  seed = newSeed == 0 ? 1 : newSeed;
  Generate();
}

std::uint32_t GetSeed() { return seed; }

void Reset() { seed = 1; }

float Value(float n) { return NextDouble() * n; }

int Range(int min, int max, bool include) {
  return min + Floor(NextDouble() * (max - min + (include ? 1 : 0)));
}

float Range(float min, float max) { return (max - min) * NextDouble() + min; }

int Random(int n) { return Range(0, n, true); }

int WeightedRandom(int min, int max, float gamma) {
  const int drawn = Floor(std::pow(NextDouble(), gamma) * (max - min + 1) + min);
  // Both the power and the sum can round up to the next whole number.
  return gamma > 0 && min <= max ? std::min(drawn, max) : drawn;
}

}  // namespace scoopwell::QBRandom
