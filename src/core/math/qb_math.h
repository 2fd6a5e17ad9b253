// Angles, in degrees, and plane geometry.
#pragma once

#include <span>

#include "platform/base/math.h"

namespace scoopwell::QBMath {

// From 0 up to 360, counter-clockwise from the x axis; (0, 0) counts as straight down. With
// `upIsZero`, 90 minus that.
float GetAngle(float dx, float dy, bool upIsZero = false);
// The folded angle of the vector in the x-z plane.
float GetAngleY(Vec3 v);
// Folds into the range above -180 and up to 180.
float FixAngle(float angle);

float Sin(float degrees);
float Cos(float degrees);

// Counter-clockwise. The 3D forms work in the x-z and the x-y plane and drop the third coordinate.
Vec2 RotateVector(Vec2 v, float degrees);
Vec3 RotateVector(Vec3 v, float degrees);
Vec3 RotateVectorZ(Vec3 v, float degrees);
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline Vec3 Perpendicular(Vec3 v) { return {-v.z, 0, v.x}; }
Vec2 ReflectVector2(Vec2 move, Vec2 normal);

// Where `value` lies between `min` and `max`, from 0 to 1; 1 when they are equal.
float ProgressInIntervall(float value, float min, float max);
// Never negative.
float PolygonArea(std::span<const Vec2> points);
// Toward zero. What no `int` can hold gives the smallest one.
int TruncateToInt(float value);

}  // namespace scoopwell::QBMath
