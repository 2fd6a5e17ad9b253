/*
 * Supplies stateless angle and plane helpers that take and return degrees, converting to radians
 * only around the standard functions. The 3D rotations reduce to the 2D one.
 */
#include "core/math/qb_math.h"

#include <cmath>
#include <limits>

namespace scoopwell::QBMath {

float GetAngle(float dx, float dy, bool upIsZero) {
  float angle = dx == 0 && dy == 0 ? 270 : ToDegrees(std::atan2(dy, dx));
  if (angle < 0) angle += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (angle >= 360) angle = 0;
  return upIsZero ? 90 - angle : angle;
}

float GetAngleY(Vec3 v) { return FixAngle(GetAngle(v.x, v.z)); }

float FixAngle(float angle) {
  // The remainder lies from -180 to 180, so 270 gives -90. 540 gives -180, which is then turned
  // into 180.
  const float folded = std::remainder(angle, 360.f);
  return folded == -180 ? 180 : folded;
}

float Sin(float degrees) { return std::sin(ToRadians(degrees)); }

float Cos(float degrees) { return std::cos(ToRadians(degrees)); }

Vec2 RotateVector(Vec2 v, float degrees) {
  return v * Cos(degrees) + Perpendicular(v) * Sin(degrees);
}

Vec3 RotateVector(Vec3 v, float degrees) {
  const Vec2 turned = RotateVector(Vec2(v.x, v.z), degrees);
  return {turned.x, 0, turned.y};
}

Vec3 RotateVectorZ(Vec3 v, float degrees) { return {RotateVector(XY(v), degrees), 0}; }

Vec2 ReflectVector2(Vec2 move, Vec2 normal) { return glm::reflect(move, Normalized(normal)); }

float ProgressInIntervall(float value, float min, float max) {
  return min == max ? 1 : Clamp01((value - min) / (max - min));
}

float PolygonArea(std::span<const Vec2> points) {
  if (points.empty()) return 0;
  float twiceTheArea = 0;
  Vec2 previous = points.back();
  for (Vec2 point : points) {
    // Adds signed trapezoids, whose sign depends on the winding; the final absolute value removes
    // it.
    twiceTheArea += (previous.x + point.x) * (point.y - previous.y);
    previous = point;
  }
  return std::abs(twiceTheArea) / 2;
}

int TruncateToInt(float value) {
  // Converting a float outside the range of `int` is undefined, so it is tested first. NaN fails
  // the comparison too.
  return std::abs(value) < 0x1p31f ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

}  // namespace scoopwell::QBMath
