/*
 * Rounding, unit vectors and Euler conversions that stay defined for awkward input such as NaN,
 * zero length or a view straight up. `FromEuler` and `ToEuler` rely on the same order of turns, so
 * they have to change together.
 */
#include "platform/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_trigonometric.hpp>

namespace scoopwell {
namespace {

constexpr float kShortestDirection = 0.00001f;

template <typename Vector>
Vector UnitOrZero(Vector v) {
  const float length = glm::length(v);
  // A NaN length fails the comparison as well and gives zero.
  return length > kShortestDirection ? v / length : Vector();
}

float FullTurnDegrees(float radians) {
  // Takes the -180..180 of `asin` and `atan2`: -90 becomes 270, while -0.00005 becomes 0.
  const float degrees = ToDegrees(radians);
  // Rounding noise just below zero must not read as 359.99.
  return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

int RoundToInt(float value) {
  // The largest float below 2^31. The largest int itself would round up to 2^31 as a float, which
  // no longer fits.
  constexpr float kLargestInt = 2147483520.f;
  // `clamp` would let NaN through, and converting that to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kLargestInt, kLargestInt)));
}

Vec2 Direction(float degrees) {
  return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vec3 v) { return IsFinite(XY(v)) && std::isfinite(v.z); }

Quat FromEuler(Vec3 degrees) {
  const Quat aboutZ = glm::angleAxis(ToRadians(degrees.z), Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  // The rightmost factor turns first: z, then x, then y.
  return glm::angleAxis(ToRadians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(ToRadians(degrees.x), Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * Vec3(1, 0, 0);
  const Vec3 up = rotation * Vec3(0, 1, 0);
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  // Forward's y is -sin(x). Rounding can push it just past 1, where `asin` gives NaN. The result
  // spans -90..90, so an x of 100 comes back as 80 with y and z each half a turn on.
  const float x = std::asin(std::clamp(-forward.y, -1.f, 1.f));
  // Looking straight up or down, y and z turn about the same axis: y takes it all.
  if (std::abs(forward.y) > 0.99999f) {
    // With x at 90, y = 50 and z = 20 come back as y = 30 and z = 0, the same rotation.
    return {FullTurnDegrees(x), FullTurnDegrees(std::atan2(-right.z, right.x)), 0};
  }
  // Both arguments of each `atan2` carry the factor cos(x), which is positive and cancels out.
  return {FullTurnDegrees(x), FullTurnDegrees(std::atan2(forward.x, forward.z)),
          FullTurnDegrees(std::atan2(right.y, up.y))};
}

}  // namespace scoopwell
