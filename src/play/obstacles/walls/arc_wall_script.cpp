/*
 * Builds a curved band from a radius and an angle, and uses it for the mesh, the collider and the
 * places of the two caps. Each call replaces all three.
 */
#include "play/obstacles/walls/arc_wall_script.h"

#include <algorithm>

#include "core/geometry/band.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/obstacles/walls/wall_script.h"

namespace scoopwell {
namespace {

constexpr float kStubAngle = 0.05f;
constexpr float kSegmentsPerRadian = 9;
// The board units that one copy of the texture covers.
constexpr Vec2 kTextureSpan{30};

}  // namespace

void ArcWallScript::Setup(float radius, float arcAngle) {
  // A negative angle leaves a stub of 0.05 radians, and anything beyond a full turn is cut to one.
  const float angle = arcAngle < 0 ? kStubAngle : std::min(arcAngle, 2 * kPi);
  // A half turn gives 3.14 * 9 + 1 = 29.27, so 29. The 1 keeps the count from falling to 0 on a
  // stub: 0.05 * 9 + 1 = 1.45, so 1.
  const Band band = Band::Arc(radius, angle, static_cast<int>(angle * kSegmentsPerRadian + 1));
  node().Get<MeshRenderer>()->mesh =
      Share(band.Solid(WallScript::kHalfWidth, WallScript::kHalfDepth, WallScript::kBevel)
                .ProjectUvs(kTextureSpan));
  node().Get<PolygonCollider>()->SetPoints(band.Outline(WallScript::kHalfWidth));
  node().Get<WallScript>()->PlaceCaps(band.ribs.front().center, band.ribs.back().center);
}

void ArcWallScript::CleanUp() { node().Get<MeshRenderer>()->mesh = nullptr; }

}  // namespace scoopwell
