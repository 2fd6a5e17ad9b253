/*
 * Lays a band along a smooth curve through the points and makes the mesh and the collider from it.
 * This replaces the base class's drawing altogether, so no `curvedLine` is traced, but the base's
 * `SetPath` and `OnStart` still lead here.
 */
#include "play/obstacles/walls/spline_wall.h"

#include "core/game_manager.h"
#include "core/geometry/band.h"
#include "core/model/obstacle.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/obstacles/walls/wall_script.h"

namespace scoopwell {
namespace {

// An `offset` of 2 becomes a curvature of 0.5.
constexpr float kCurvaturePerOffset = 0.25f;
// In board units.
constexpr float kRibSpacing = 0.7f;
constexpr Vec2 kTextureSpan{-25, 25};

}  // namespace

void SplineWall::DrawMesh() {
  const Obstacle& obstacle = record();
  const Band band =
      Band::Along(SplineThrough(points, obstacle.offset * kCurvaturePerOffset, kRibSpacing));
  node().Get<MeshRenderer>()->mesh =
      Share(band.Solid(halfWidth, depth, bevel).ProjectUvs(kTextureSpan));
  auto& collider = *node().Get<PolygonCollider>();
  collider.SetPoints(band.Outline(halfWidth));

  auto* wall = node().Get<WallScript>();
  // Caps need a `WallScript` to hold them, and a path with no points has no ends to put them at.
  if (wall && !points.empty()) wall->PlaceCaps(points.front(), points.back());
  if (obstacle.type == ObstacleType::SplineBoard) {
    // The sand is cut by the collider, so this must come after the collider has its new outline.
    GameManager::instance->sand().CutPolygonWithGap(obstacle.pos, collider, obstacle.rotation);
  }
}

}  // namespace scoopwell
