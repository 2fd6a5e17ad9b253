/*
 * Makes the loose blocks of stone and ice, and the rocks. A builder puts together the parts that
 * all of its kind have. The set-up then fits one obstacle to the level's record and sets its mass,
 * which has to wait until the size is known. Blocks share a unit mesh for each kind, stretched by
 * the node's scale, while a rock's shape comes from its own polygon.
 */
#include "play/templates/stonework.h"

#include "core/math/qb_math.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/breakables/ice_box_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/obstacles/polygon_mesh.h"
#include "play/templates/loose_body.h"
#include "play/templates/masonry.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

constexpr float kMassPerArea = 0.22f;
constexpr float kBlockDepth = 9;
constexpr PhysicsMaterial kSlippery{.friction = 0.02f};
constexpr float kIceTilesPerUnit = 0.025f;
constexpr Color kRockGrey = Color::Hex(0x9C9690);
constexpr Vec2 kRockTiling{2};
constexpr Vec2 kRockCrackTiling{4};

// A unit block. Its node stands deep in the board, so the mesh reaches forwards to the sand's face.
MeshPtr BlockMesh(float corner, float tilesAcross) {
  Mesh block = shapes::Extrude(shapes::RoundedRectangle(Vec2(1), corner, 4), 0.8f, 0.05f)
                   .Placed({.position = {0, 0, -0.42f}});
  // Larger coordinates make the picture repeat more often over the face, before anything that a
  // renderer's own tiling adds.
  for (Vec2& uv : block.uvs) uv *= tilesAcross;
  return Share(std::move(block));
}

void BuildStoneBox(Node& node) {
  static const MeshPtr kBlock = BlockMesh(0.14f, 0.45f);
  AddLooseBody(node.Add<ObstacleScript>(), tags::kStone);
  node.Add<BoxCollider>();
  node.Add<MeshRenderer>(kBlock, surfaces::Stone());
}

void SetUpStoneBox(const ObstacleSite& site) {
  const float side = site.record.length;
  site.object.SetScale({side, side, kBlockDepth});
  // A side of 5 weighs 25 x 0.22 = 5.5. Only the record's length is read, so the block is always
  // square.
  site.script.rigidBody->SetMass(side * side * kMassPerArea);
  ShiftTextureAlong(*site.object.Get<MeshRenderer>());
  SetupRoundRectCollider(site.object);
}

void BuildIceBox(Node& node) {
  static const MeshPtr kBlock = [] {
    // Clear ice would be lost against the sky without its deep blue edges.
    MeshPtr block = BlockMesh(0.06f, 4);
    // One colour for each normal, in the same order, as both belong to the same corners of the
    // mesh. Only the face turned to the viewer has a normal near z = -1 and stays pale; the bevel
    // and the sides turn blue.
    block->colors.clear();
    for (const Vec3& normal : block->normals) {
      block->colors.push_back(normal.z < -0.99f ? Color{0.85f, 0.95f, 1}
                                                : Color{0.3f, 0.6f, 0.95f});
    }
    return block;
  }();
  AddLooseBody(node.Add<ObstacleScript>(), tags::kStone);
  node.Add<BoxCollider>().SetMaterial(kSlippery);
  node.Add<MeshRenderer>(kBlock, surfaces::Ice());
  node.Add<IceBoxScript>();
}

void SetUpIceBox(const ObstacleSite& site) {
  const Vec2 size{site.record.length, site.record.height()};
  site.object.SetScale({size, kBlockDepth});
  // Its height does not count, and stored levels are balanced on that.
  site.script.rigidBody->SetMass(size.x * size.x * kMassPerArea);
  MeshRenderer& ice = *site.object.Get<MeshRenderer>();
  ShiftTextureAlong(ice);
  // With the mesh's own 4 this makes 0.1 repeats to a unit, so the frost is as coarse on a block 5
  // wide as on one 20 wide.
  Tile(ice, size * kIceTilesPerUnit);
}

void BuildRock(Node& node) {
  AddLooseBody(node.Add<ObstacleScript>(), tags::kRock);
  node.Add<PolygonCollider>();
  // There is no mesh yet, since the shape is drawn only at set-up.
  Tile(node.Add<MeshRenderer>(nullptr, surfaces::Stone(kRockGrey)), kRockTiling);
  PolygonMesh& shape = node.Add<PolygonMesh>();
  shape.bevel = 0.4f;
  shape.depth = 4.4f;
}

void SetUpRock(const ObstacleSite& site) {
  site.object.Get<PolygonMesh>()->DrawMesh();
  // The weight comes from the collider's points, so they must be in place before the set-up runs.
  const float area = QBMath::PolygonArea(site.object.Get<PolygonCollider>()->points());
  site.script.rigidBody->SetMass(area * kMassPerArea);
  MakeBreakableIfAsked(site, surfaces::Breakable(surfaces::kGranite), kRockCrackTiling);
}

}  // namespace

void RegisterStoneworkTemplates() {
  RegisterObstacle(ObstacleType::StoneBox, BuildStoneBox, SetUpStoneBox);
  RegisterObstacle(ObstacleType::IceBox, BuildIceBox, SetUpIceBox);
  RegisterObstacle(ObstacleType::Rock, BuildRock, SetUpRock);
}

}  // namespace scoopwell
