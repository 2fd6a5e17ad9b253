// The random source for whatever need not repeat from one run to the next. It starts from the
// system's entropy; tests and the driver seed it.
#pragma once

#include <cstdint>

#include "platform/base/current.h"

namespace scoopwell {

// A small, fast generator. Make one of your own for a sequence that must not disturb any other,
// such as the speckles of a texture.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed) : state_(seed) {}

  // From 0 up to, but never reaching, 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From `min` to `max` - 1; `min` when the range is empty.
  int Range(int min, int max);

  void Seed(std::uint64_t seed) { state_ = seed; }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

class Chance : public Current<Chance>, public RandomSequence {
 public:
  Chance();
};

}  // namespace scoopwell
