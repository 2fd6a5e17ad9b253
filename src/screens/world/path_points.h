// Arithmetic on paths that are lists of points.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

// The two points that a place on a path lies between, and how far it is from one to the other.
struct PathStretch {
  Vec3 from;
  Vec3 to;
  float share = 0;
};

// `progress` runs from 0 to 1, and every point takes the same share of it. No points give zeros.
PathStretch StretchAt(std::span<const Vec3> points, float progress);
Vec3 PointAt(std::span<const Vec3> points, float progress);

// The same path, with both its ends, in points about `spacing` apart.
std::vector<Vec3> EvenlySpaced(std::span<const Vec3> points, float spacing);

}  // namespace scoopwell
