#include "play/templates/walls.h"

#include "core/geometry/band.h"
#include "core/model/level_data.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/walls/wall_script.h"
#include "play/templates/masonry.h"

namespace scoopwell {
namespace {

constexpr float kWallFriction = 0.1f;

// One unit long.
void AddStraightWall(WallScript& wall) {
  static const MeshPtr kMesh = [] {
    const Vec2 ends[] = {{-0.5f, 0}, {0.5f, 0}};
    return Share(Band::Along(ends)
                     .Solid(WallScript::kHalfWidth, WallScript::kHalfDepth, WallScript::kBevel)
                     .ProjectUvs({1, 2.5f}));
  }();
  AddBrickwork(wall.node(), tags::kWall, kMesh);
  wall.node().Add<BoxCollider>(Vec2(1, 2 * WallScript::kHalfWidth));
  AddCaps(wall);
}

void BuildWall(Node& node) { AddStraightWall(node.Add<WallScript>()); }

void SetUpWall(const ObstacleSite& site) {
  site.object.SetScale({site.record.length, 1, 1});
  TintWall(site);
  site.object.Get<BoxCollider>()->SetMaterial(
      {kWallFriction, site.physicsSettings().wallBounciness});
}

}  // namespace

void RegisterWallTemplates() { RegisterObstacle(ObstacleType::Wall, BuildWall, SetUpWall); }

}  // namespace scoopwell
