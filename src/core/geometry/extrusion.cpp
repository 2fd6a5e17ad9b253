#include "core/geometry/extrusion.h"

#include <cmath>

#include "core/geometry/smoothing.h"
#include "core/geometry/triangulator.h"

namespace scoopwell {
namespace {

// The board units that one copy of the texture covers.
constexpr float kTextureSpan = 30;
// Each point of the outline has a vertex on the face, four for each of the three strips that run
// to the next point, and one at the back.
constexpr int kVerticesPerPoint = 14;
constexpr int kStrips = 3;

float HeadingOf(Vec2 v) { return std::atan2(v.y, v.x); }

// The unit vector that halves the corner at `point`, towards the inside.
Vec2 Inwards(Vec2 previous, Vec2 point, Vec2 next) {
  const Vec2 forth = Normalized(next - point), back = Normalized(previous - point);
  const Vec2 bisector = Normalized(forth + back);
  // On a straight edge the two cancel out, and the bevel would be pinched shut.
  if (bisector == Vec2()) return {-forth.y, forth.x};
  return RotationDiff(HeadingOf(forth), HeadingOf(back)) > 0 ? -bisector : bisector;
}

}  // namespace

Mesh ExtrudeOutline(std::span<const Vec2> outline, float depth, float bevel) {
  const size_t n = outline.size();
  const auto at = [&](size_t i) { return outline[i % n]; };
  const auto insetAt = [&](size_t i) {
    return at(i) + bevel * Inwards(at(i + n - 1), at(i), at(i + 1));
  };

  Mesh mesh;
  const auto add = [&](Vec2 point, float z) {
    return mesh.AddVertex({point, z}, {0, 0, -1}, point / kTextureSpan);
  };
  const float levels[kStrips + 1] = {-depth, bevel - depth, depth - bevel, depth};
  for (size_t k = 0; k < n; ++k) {
    const Vec2 from[kStrips + 1] = {insetAt(k), at(k), at(k), insetAt(k)};
    const Vec2 to[kStrips + 1] = {insetAt(k + 1), at(k + 1), at(k + 1), insetAt(k + 1)};
    add(from[0], -depth);
    for (int s = 0; s < kStrips; ++s) {
      const int first = add(from[s + 1], levels[s + 1]);
      add(from[s], levels[s]);
      add(to[s], levels[s]);
      add(to[s + 1], levels[s + 1]);
      mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    add(from[kStrips], depth);
  }
  for (const int corner : Triangulator(outline).Triangulate()) {
    mesh.indices.push_back(corner * kVerticesPerPoint);
  }
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace scoopwell
