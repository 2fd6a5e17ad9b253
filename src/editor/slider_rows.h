// What the inspector's slider rows store. A row shows one size of the selected obstacle with a
// slider from a least to a greatest value, and keeps the value in steps of an accuracy.
#pragma once

#include <cmath>

namespace scoopwell {

// The value in steps of `accuracy`, halves going to the even step as the stored levels were made.
// A step of 0 or less leaves the value as it is.
inline float SnapToAccuracy(float value, float accuracy) {
  if (!(accuracy > 0)) return value;
  return accuracy * std::nearbyint(value / accuracy);
}

// A turn past either end of the slider comes back by one span of it. One span only: the knobs
// never turn further, and a range of no span would never end.
inline float WrapRotation(float rotation, float min, float max) {
  if (rotation > max) rotation -= max - min;
  if (rotation < min) rotation += max - min;
  return rotation;
}

}  // namespace scoopwell
