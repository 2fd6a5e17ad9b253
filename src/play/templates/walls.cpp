/*
 * Gives each kind of fixed obstacle a Build function, which puts components and meshes on a node,
 * and a SetUp function, which fits that node to one level record. RegisterWallTemplates hands the
 * pairs to RegisterObstacle. Straight and spiked walls share a mesh one unit long, while arched
 * and drawn walls and the ground get an empty PolygonCollider and a script that is given their
 * shape. The SetUp functions look up components that the matching Build added, so Build has to run
 * on the node first.
 */
#include "play/templates/walls.h"

#include "core/geometry/band.h"
#include "core/layer_number.h"
#include "core/model/level_data.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/breakables/breakable_wall_script.h"
#include "play/obstacles/walls/arc_wall_script.h"
#include "play/obstacles/walls/spike_wall_script.h"
#include "play/obstacles/walls/spline_wall.h"
#include "play/templates/masonry.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

constexpr float kWallFriction = 0.1f;
constexpr float kUnitsPerCrackTile = 6;
// For the meshes whose texture spans the board.
constexpr Vec2 kBoardCrackTiling{5, -5};
constexpr Color kBlockInEditor{0.39215687f, 0.23529412f, 0.13725491f, 1};
// Above the wall's middle line.
constexpr float kSpikeTips = 2.1f;
constexpr float kSpikesKillBelow = 1.8f;

// One unit long.
void AddStraightWall(WallScript& wall) {
  // Made on the first call and shared by all straight and spiked walls, so a change for one wall
  // would show on the others.
  static const MeshPtr kMesh = [] {
    const Vec2 ends[] = {{-0.5f, 0}, {0.5f, 0}};
    return Share(Band::Along(ends)
                     .Solid(WallScript::kHalfWidth, WallScript::kHalfDepth, WallScript::kBevel)
                     .ProjectUvs({1, 2.5f}));
  }();
  AddBrickwork(wall.node(), tags::kWall, kMesh);
  // The box takes full sizes where Solid takes half widths, hence the 2. Being one unit long like
  // the mesh, it stretches with it under the node's scale.
  wall.node().Add<BoxCollider>(Vec2(1, 2 * WallScript::kHalfWidth));
  AddCaps(wall);
}

void BuildWall(Node& node) { AddStraightWall(node.Add<WallScript>()); }

void SetUpWall(const ObstacleSite& site) {
  // Only x carries the length: a record of 12 makes the wall 12 units long and leaves its
  // thickness and bevel alone. Its cracks then repeat 12 / 6 = 2 times along it.
  site.object.SetScale({site.record.length, 1, 1});
  FinishWall(site, {site.record.length / kUnitsPerCrackTile, 0.5f});
  site.object.Get<BoxCollider>()->SetMaterial(
      {kWallFriction, site.physicsSettings().wallBounciness});
}

// --- Spikes

// One behind the other. The first stands in front of the sand, so that a buried wall shows them.
MeshPtr SpikeMesh() {
  static const MeshPtr kSpikes = [] {
    constexpr float kFoot = 0.4f, kNeck = 1.25f;
    // Body and tip meet at radius 0.29 and height 1.25, so they join without a step. They are
    // separate meshes because Append takes one colour for a whole part.
    const Mesh body = shapes::Lathe({{0.56f, kFoot}, {0.29f, kNeck}}, 10);
    const Mesh tip = shapes::Lathe({{0.29f, kNeck}, {0, kSpikeTips}}, 10);
    Mesh spikes;
    for (const float z : {-4.1f, -1.4f, 1.3f}) {
      spikes.Append(body, {.position = {0, 0, z}, .color = surfaces::kDangerDark});
      spikes.Append(tip, {.position = {0, 0, z}, .color = surfaces::kDangerRed.Shaded(1.2f)});
    }
    return Share(std::move(spikes));
  }();
  return kSpikes;
}

void BuildSpikeWall(Node& node) {
  SpikeWallScript& wall = node.Add<SpikeWallScript>();
  AddStraightWall(wall);
  // The material is made once per wall and captured, so the wall's spikes share it as well as the
  // mesh.
  wall.spikePrefab = [material = surfaces::Plastic()](Node& spike) {
    spike.Add<MeshRenderer>(SpikeMesh(), material);
  };
  wall.container = &node.AddChild("Spikes");
  // The left end of the unit-long wall, so that x inside the container counts from 0 at that end.
  wall.container->SetLocalPosition({-0.5f, 0, 0});

  wall.thisCollider = &node.AddChild("Tips");
  wall.thisCollider->SetLayer(LayerNumber::Spike);
  wall.thisCollider->SetTag(std::string(tags::kSpike));
  // The box fills the space from the wall's upper face to 1.8. Were the half width 0.5, it would
  // be 1.3 high with its middle at 1.15. The drawn tips reach 2.1, so their last 0.3 lies outside
  // it.
  constexpr float kHeight = kSpikesKillBelow - WallScript::kHalfWidth;
  wall.thisCollider->Add<BoxCollider>(Vec2(1, kHeight))
      .SetOffset({0, kSpikesKillBelow - kHeight / 2});
}

void SetUpSpikeWall(const ObstacleSite& site) {
  site.object.Get<MeshRenderer>()->sharedMaterial()->color = WallTint();
}

// --- Bent and drawn walls

void AddBentWall(Node& node) {
  AddBrickwork(node, tags::kArc);
  node.Add<PolygonCollider>();
  AddCaps(node.Add<WallScript>());
}

void BuildArcWall(Node& node) {
  AddBentWall(node);
  node.Add<ArcWallScript>();
}

// Its `length` is the angle that it spans.
void SetUpArcWall(const ObstacleSite& site) {
  // Setup takes radians and the record holds degrees: 90 becomes about 1.57.
  site.object.Get<ArcWallScript>()->Setup(site.record.radius, ToRadians(site.record.length));
  FinishWall(site, kBoardCrackTiling);
}

void BuildSplineWall(Node& node) {
  AddBentWall(node);
  SplineWall& shape = node.Add<SplineWall>();
  shape.halfWidth = WallScript::kHalfWidth;
  shape.depth = WallScript::kHalfDepth;
  shape.bevel = WallScript::kBevel;
}

void BuildGround(Node& node) {
  AddBrickwork(node, tags::kWall);
  node.Add<PolygonCollider>();
  // The ground gets the plain ObstacleScript and no caps, where the bent walls get a WallScript
  // with them.
  node.Add<ObstacleScript>();
  PolygonMesh& shape = node.Add<PolygonMesh>();
  shape.bevel = WallScript::kBevel;
  // A wall that runs into the ground shows in front of it.
  shape.depth = WallScript::kHalfDepth - 0.05f;
}

void SetUpDrawnWall(const ObstacleSite& site) { FinishWall(site, kBoardCrackTiling); }

// --- The breakable block

void BuildBreakableWall(Node& node) {
  // One unit square, but with its full depth already, which is why the set-up scales x and y and
  // leaves z at 1.
  static const MeshPtr kBlock = Share(shapes::Extrude(shapes::RoundedRectangle(Vec2(1), 0.06f, 2),
                                                      2 * WallScript::kHalfDepth, 0.04f));
  node.SetLayer(LayerNumber::Wall);
  node.SetTag(std::string(tags::kWall));
  node.Add<MeshRenderer>(kBlock, surfaces::Breakable());
  node.Add<BoxCollider>();
  node.Add<ObstacleScript>();
  node.Add<BreakableWallScript>();
}

void SetUpBreakableWall(const ObstacleSite& site) {
  const Vec2 size{site.record.length, site.record.height()};
  site.object.SetScale({size, 1});
  Material& clay = site.object.Get<MeshRenderer>()->material();
  // Tiling grows with the block, so cracks keep their size: a block of 12 by 3 gets 2 by 0.5 tiles
  // of 6 units each.
  clay.tiling = size / kUnitsPerCrackTile;
  clay.color = WallTint(kBlockInEditor);
}

}  // namespace

void RegisterWallTemplates() {
  RegisterObstacle(ObstacleType::Wall, BuildWall, SetUpWall);
  RegisterObstacle(ObstacleType::SpikeWall, BuildSpikeWall, SetUpSpikeWall);
  RegisterObstacle(ObstacleType::ArcWall, BuildArcWall, SetUpArcWall);
  RegisterObstacle(ObstacleType::SplineWall, BuildSplineWall, SetUpDrawnWall);
  RegisterObstacle(ObstacleType::Ground, BuildGround, SetUpDrawnWall);
  RegisterObstacle(ObstacleType::BreakableWall, BuildBreakableWall, SetUpBreakableWall);
}

}  // namespace scoopwell
