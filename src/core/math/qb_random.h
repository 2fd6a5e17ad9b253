// The seeded generator that makes a level's random choices the same on every run. There is one
// sequence for the process, so the order of the draws while a level is built is part of the level.
#pragma once

#include <cstdint>

namespace scoopwell::QBRandom {

// 0 counts as 1. The state moves on one step at once.
void SetSeed(std::uint32_t newSeed);
inline void SetSeed(int newSeed) { SetSeed(static_cast<std::uint32_t>(newSeed)); }
std::uint32_t GetSeed();
// Back to how the process began.
void Reset();

// From 0 up to `n`.
float Value(float n);
inline float value() { return Value(1); }
// `max` comes up only with `include`.
int Range(int min, int max, bool include = false);
float Range(float min, float max);
// From 0 to `n`, both included.
int Random(int n);
// From `min` to `max`, both included. A `gamma` above 1 favours the low end.
int WeightedRandom(int min, int max, float gamma);

}  // namespace scoopwell::QBRandom
