// Turns a few points into a smooth line or outline.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 h0, Vec2 h1, Vec2 p1);

// The shorter way from `rotation2` to `rotation1`, in radians.
float RotationDiff(float rotation1, float rotation2);

// A closed outline through the points of `path`, `segments` points to an edge, ending with the
// path's first point. A `roundness` of 0 leaves the edges straight.
std::vector<Vec2> SmoothenPath2(std::span<const Vec2> path, float roundness, int segments);

// An open curve through `points`, with a point about every `segmentSize`.
std::vector<Vec3> SmoothLine(std::span<const Vec3> points, float segmentSize);

}  // namespace scoopwell
