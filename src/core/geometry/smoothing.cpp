/*
 * Rounds off point lists with cubic Bezier curves, one for each edge. Both smoothers take the
 * direction at a point from its neighbours, so the two curves that meet there share it and leave
 * no kink. The closed version scales its handles by a roundness and uses a fixed number of points
 * per edge; the open one passes through Vec3 points and picks the number from the edge's length.
 */
#include "core/geometry/smoothing.h"

#include <algorithm>

namespace scoopwell {
namespace {

// The length of a Bezier handle as a share of its edge, at a roundness of 1.
constexpr float kHandleShare = 0.2f;

template <typename Point>
Point Bezier(float t, Point p0, Point h0, Point h1, Point p1) {
  // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1 only `p1` is
  // left.
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * h0 + 3 * s * t * t * h1 + t * t * t * p1;
}

// The mean of the steps to and from a point; at either end, the only step there is.
Vec3 TangentAt(std::span<const Vec3> points, size_t i) {
  // Needs at least two points: with one, `after` equals `before` and the division is 0 / 0.
  const size_t before = i > 0 ? i - 1 : i;
  const size_t after = std::min(i + 1, points.size() - 1);
  return (points[after] - points[before]) / static_cast<float>(after - before);
}

}  // namespace

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 h0, Vec2 h1, Vec2 p1) {
  return Bezier(t, p0, h0, h1, p1);
}

float RotationDiff(float rotation1, float rotation2) {
  // One turn is taken off or added at most, which is enough for angles from atan2. For 3 and -3
  // the difference of 6 becomes about -0.28.
  const float difference = rotation1 - rotation2;
  if (difference > kPi) return difference - 2 * kPi;
  return difference < -kPi ? difference + 2 * kPi : difference;
}

std::vector<Vec2> SmoothenPath2(std::span<const Vec2> path, float roundness, int segments) {
  const size_t n = path.size();
  std::vector<Vec2> outline;
  outline.reserve(n * segments);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 away keeps the unsigned index from wrapping below zero at i = 0.
    const Vec2 previous = path[(i + n - 1) % n], from = path[i];
    const Vec2 to = path[(i + 1) % n], after = path[(i + 2) % n];
    const float handle = kHandleShare * roundness * glm::distance(from, to);
    const Vec2 h0 = from + handle * Normalized(to - previous);
    const Vec2 h1 = to - handle * Normalized(after - from);
    // Starts at 1 because the edge before has already put out `from`. A square with 4 segments
    // gives 16 points, none twice.
    for (int j = 1; j <= segments; ++j) {
      outline.push_back(CalculateCubicBezierPoint(float(j) / segments, from, h0, h1, to));
    }
  }
  return outline;
}

std::vector<Vec3> SmoothLine(std::span<const Vec3> points, float segmentSize) {
  std::vector<Vec3> line;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i], to = points[i + 1];
    // A cubic Bezier leaves its start at three times the handle, so a third of the tangent makes
    // the speed match across the point.
    const Vec3 h0 = from + TangentAt(points, i) / 3.f;
    const Vec3 h1 = to - TangentAt(points, i + 1) / 3.f;
    // Counted along the straight edge and rounded down: length 10 with a size of 3 gives 3 parts.
    // An edge shorter than two sizes adds only its start. `segmentSize` must be above 0.
    const int count = static_cast<int>(glm::distance(from, to) / segmentSize);
    line.push_back(from);
    for (int k = 1; k < count; ++k) line.push_back(Bezier(float(k) / count, from, h0, h1, to));
  }
  if (!points.empty()) line.push_back(points.back());
  return line;
}

}  // namespace scoopwell
