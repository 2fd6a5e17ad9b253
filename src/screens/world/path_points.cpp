/*
 * Finds places on a path by the share of its points, and lays out a path anew in equal steps of
 * length.
 */
#include "screens/world/path_points.h"

#include <algorithm>
#include <cmath>

#include "core/math/qb_math.h"

namespace scoopwell {

PathStretch StretchAt(std::span<const Vec3> points, float progress) {
  if (points.empty()) return {};
  const float place = points.size() * progress;
  const float last = points.size() - 1;
  // With 4 points, progress 0.6 gives place 2.4, between points 2 and 3. From 0.75 on both indices
  // are 3, so the path rests on its last point.
  const int before = std::clamp(std::floor(place), 0.f, last);
  const int after = std::clamp(std::ceil(place), 0.f, last);
  return {points[before], points[after], QBMath::ProgressInIntervall(place, before, after)};
}

Vec3 PointAt(std::span<const Vec3> points, float progress) {
  const auto [from, to, share] = StretchAt(points, progress);
  return glm::mix(from, to, share);
}

std::vector<Vec3> EvenlySpaced(std::span<const Vec3> points, float spacing) {
  if (points.empty()) return {};
  std::vector<Vec3> spaced{points.front()};
  float ahead = spacing;  // From the start of a stretch to the next point to be placed.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // Needs a `spacing` above 0 to end. With 0.4 and two stretches of 0.3, the first gets no point
    // and leaves `ahead` at 0.1, where the second gets one.
    for (; ahead <= length; ahead += spacing) {
      spaced.push_back(glm::mix(points[i - 1], points[i], ahead / length));
    }
    ahead -= length;
  }
  // The last point placed is moved to the path's end, so the final gap can be longer than
  // `spacing`.
  spaced.back() = points.back();
  return spaced;
}

}  // namespace scoopwell
