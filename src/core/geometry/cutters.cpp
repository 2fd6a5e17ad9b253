/*
 * Turns strokes, slices, boxes, colliders and stars in board units into closed outlines for
 * Clipper. Points pass through `ToPathPoint`, so a result is already on the lattice and can go to
 * `Subtract` as its cutter. Curves become straight chords: their number grows with the radius for
 * strokes and stars, and follows from the angle for slices. No state is kept between calls.
 */
#include "core/geometry/cutters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scoopwell {
namespace {

using std::numbers::pi;

// Two ends closer than this give a stroke no direction.
constexpr float kShortestStroke = 0.01f;
constexpr int kArcStepsInATurn = 72;
constexpr int kCornerPoints = 10;
constexpr int kCornerStepDegrees = 9;

IntPoint OnCircle(Vec2 center, double radius, double radians) {
  return ToPathPoint(center.x + radius * std::cos(radians), center.y + radius * std::sin(radians));
}

// Bigger circles get more points, up to a size that already covers any board.
int WholeUnits(float radius) {
  // The cap comes before the cast, since a float too large for an int has no defined conversion. A
  // NaN fails the comparison and gives 0.
  constexpr float kLargest = 1000;
  return radius > 0 ? static_cast<int>(std::min(radius, kLargest)) : 0;
}

}  // namespace

Path GetCutterTouchPath(Vec2 toPos, Vec2 fromPos, float radius) {
  // A multiple of 4, and at least 8, so that a quarter turn is a whole number of steps. Radius 10
  // gives 38 / 4 * 4 = 36 steps of 5 degrees for each half circle.
  const int steps = (3 * WholeUnits(radius) + 8) / 4 * 4;
  const double step = pi / steps;
  const Vec2 way = toPos - fromPos;
  // At rest the circle is turned by half a step, which puts a flat side, not a point, at its top,
  // bottom, left and right.
  const double heading = glm::length(way) < kShortestStroke ? step / 2 : std::atan2(way.y, way.x);

  Path path;
  path.reserve(2 * steps + 1);
  for (int i = 0; i <= 2 * steps; ++i) {
    // The first half goes round behind `fromPos`, from the left of the stroke to its right, and
    // the rest round the front of `toPos`. The long sides are the joins between the two.
    path.push_back(OnCircle(i <= steps ? fromPos : toPos, radius, heading + pi / 2 + i * step));
  }
  return path;
}

Path GetCutterArcPath(Vec2 pos, float rotation, float arcLength, float radius) {
  // Past a full turn the slice would overlap itself, and the overlap would be left standing.
  const int steps =
      std::min(RoundToInt(arcLength * kArcStepsInATurn / (2 * kPi)), kArcStepsInATurn);
  Path path{ToPathPoint(pos.x, pos.y)};
  for (int i = 0; i <= steps; ++i) {
    // Steps are 5 degrees, so a quarter turn has 18 of them and 19 points on the rim.
    path.push_back(OnCircle(pos, radius, rotation + i * 2 * pi / kArcStepsInATurn));
  }
  path.push_back(path.front());
  return path;
}

Path GetCutterBoxPath(Vec2 pos, Vec2 size, float degrees) {
  const Vec2 half = size / 2.f;
  const std::array corners{half, Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y)};
  return GetPathForCollider(pos, corners, 1, degrees);
}

Path GetPathForCollider(Vec2 pos, std::span<const Vec2> points, float scaleUp, float degrees) {
  // The scale is folded into both factors. With a scale of 2 and 90 degrees, (1, 0) lands 2 above
  // `pos`.
  const double cos = scaleUp * std::cos(degrees * pi / 180);
  const double sin = scaleUp * std::sin(degrees * pi / 180);
  Path path;
  path.reserve(points.size());
  for (const Vec2& p : points) {
    path.push_back(ToPathPoint(pos.x + p.x * cos - p.y * sin, pos.y + p.x * sin + p.y * cos));
  }
  return path;
}

Path GetCutterExplosionPath(Vec2 fromPos, float outerRadius, float innerRadius) {
  // Even, so that tips and notches still alternate where the end meets the start. An outer radius
  // of 10 gives 32 points, 16 of them tips.
  const int count = 2 * WholeUnits(outerRadius) + 12;
  Path path;
  for (int i = 0; i < count; ++i) {
    path.push_back(
        OnCircle(fromPos, i % 2 ? innerRadius : outerRadius, i * 2 * pi / count + pi / 2));
  }
  return path;
}

Path GetCutterCornerPath(Vec2 center, float radius, int degrees) {
  Path path;
  for (int i = 0; i < kCornerPoints; ++i) {
    path.push_back(OnCircle(center, radius, (degrees + i * kCornerStepDegrees) * pi / 180));
  }
  // The square's corner lies on the diagonal: for radius 10 and 0 degrees it is (10, 10) from the
  // center. Negative quarter turns pass this test too.
  if (degrees % 90 == 0) {
    path.push_back(OnCircle(center, radius * std::numbers::sqrt2, (degrees + 45) * pi / 180));
  }
  return path;
}

}  // namespace scoopwell
