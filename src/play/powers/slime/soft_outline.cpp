/*
 * Turns a ring of knots into a filled mesh. `SetKnot` turns down knots that would spoil the curve,
 * `Curve` samples the Bezier pieces between them, and `Redraw` fills the result with rings that
 * share one middle. Normals that tilt outwards towards the rim make the flat shape look round.
 */
#include "play/powers/slime/soft_outline.h"

#include <cmath>
#include <numeric>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kLeastKnotDistance = 0.01f;
constexpr int kPointsPerKnot = 5;

// The fill is made of rings round the middle. They slope more and more, and darken at the rim.
struct Ring {
  // From 0 at the middle to 1 on the curve. The slope is in degrees.
  float share;
  float slope;
  float brightness;
};
constexpr Ring kRings[] = {{0, 0, 1},          {0.5f, 14, 1},      {0.78f, 36, 1},
                           {0.91f, 58, 0.95f}, {0.94f, 60, 0.68f}, {1, 70, 0.6f}};

Vec2 Bezier(const SoftOutline::Knot& from, const SoftOutline::Knot& to, float t) {
  const float s = 1 - t;
  return s * s * s * from.position + 3 * s * s * t * (from.position + from.rightTangent) +
         3 * s * t * t * (to.position + to.leftTangent) + t * t * t * to.position;
}

}  // namespace

SoftOutline::SoftOutline(int knotCount) : knots_(knotCount) {
  // They start out spread on a circle, since `SetKnot` compares with the neighbours: were all at
  // one spot, it would refuse them.
  for (int i = 0; i < knotCount; ++i) knots_[i].position = Direction(360.f * i / knotCount);
}

bool SoftOutline::SetKnot(int index, const Knot& knot) {
  // One sum is enough, as a NaN or an infinity in any of the three carries through.
  if (!IsFinite(knot.position + knot.leftTangent + knot.rightTangent)) return false;
  const int count = static_cast<int>(knots_.size());
  for (int neighbour : {(index + 1) % count, (index + count - 1) % count}) {
    if (glm::distance(knots_[neighbour].position, knot.position) < kLeastKnotDistance) return false;
  }
  knots_[index] = knot;
  return true;
}

std::vector<Vec2> SoftOutline::Curve() const {
  std::vector<Vec2> curve;
  for (std::size_t i = 0; i < knots_.size(); ++i) {
    for (int point = 0; point < kPointsPerKnot; ++point) {
      // Stops at 0.8, because the next knot supplies the point at 1. Eight knots give 40 points.
      const float t = static_cast<float>(point) / kPointsPerKnot;
      curve.push_back(Bezier(knots_[i], knots_[(i + 1) % knots_.size()], t));
    }
  }
  return curve;
}

void SoftOutline::Redraw() {
  const std::vector<Vec2> curve = Curve();
  const int count = static_cast<int>(curve.size());
  const Vec2 middle = std::reduce(curve.begin(), curve.end()) / static_cast<float>(count);

  MeshPtr& mesh = node().Get<MeshRenderer>()->mesh;
  if (!mesh) mesh = Share(Mesh());
  mesh->Clear();
  for (const Ring& ring : kRings) {
    const int first = static_cast<int>(mesh->positions.size());
    const Vec2 slope = Direction(ring.slope);
    for (const Vec2& point : curve) {
      // At slope 0 the normal points straight along -z; at 70 degrees it leans far outwards.
      mesh->AddVertex({glm::mix(middle, point, ring.share), 0},
                      {Normalized(point - middle) * slope.y, -slope.x});
    }
    // `resize` gives its colour only to entries that it adds, so the list is first cut back to the
    // rings before this one.
    mesh->colors.resize(first);
    mesh->colors.resize(first + count, kWhite.Shaded(ring.brightness));
    // The innermost ring has nothing inside it to join. With 40 points, the last quad of the
    // second ring joins 39 and 0 to 40 and 79.
    for (int i = 0; first > 0 && i < count; ++i) {
      const int here = first + i, next = first + (i + 1) % count;
      mesh->AddQuad(here - count, next - count, next, here);
    }
  }
}

}  // namespace scoopwell
