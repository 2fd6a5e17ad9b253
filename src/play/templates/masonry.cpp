/*
 * Paints the brickwork of fixed walls, adds their round caps and swaps in the cracked material for
 * walls that can break. AddBrickwork has to come first, because AddCap borrows the wall's material
 * and tag. FinishWall comes last: it settles which material is shown and then tints that one.
 */
#include "play/templates/masonry.h"

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/noise.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "play/obstacles/breakables/breakable_wall_script.h"
#include "play/obstacles/walls/wall_script.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Darker and redder than the frame whose colour it takes. The shader fills in the clear joints.
Color BrickAt(Vec2 uv) {
  constexpr Vec2 kBricks{4, 8};
  constexpr Vec2 kBrickShape{2, 1};
  Vec2 at = uv * kBricks;
  // Each row moves half a brick against the one below. Over the 8 rows that adds up to 4 whole
  // bricks, so the pattern still meets itself when tiled.
  at.x += 0.5f * glm::floor(at.y);
  // The mod joins the halves of a brick cut by the picture's side: column 4 becomes column 0, and
  // both halves get the same shade.
  const Vec2 brick = glm::mod(glm::floor(at), kBricks), within = glm::fract(at);
  // Distance to the nearest edge, measured in brick heights. Doubling x, as a brick is twice as
  // wide as high, keeps upright joints as thick as level ones.
  const Vec2 toEdge = (0.5f - glm::abs(within - 0.5f)) * kBrickShape;
  const float solid = glm::smoothstep(0.03f, 0.1f, std::min(toEdge.x, toEdge.y));
  const float fired = noise::Smooth(brick / kBricks, {4, 8}, 21);
  const float shade = 0.62f + 0.16f * fired + 0.08f * within.y;
  return Color{shade * 1.14f, shade * 0.78f, shade * 0.98f, solid};
}

MaterialPtr Brickwork() {
  static const TexturePtr bricks =
      Texture::Generated([] { return Bitmap::Paint(256, 256, BrickAt); });
  // The picture is shared but the material is new on each call, because FinishWall writes a colour
  // into it; a shared one would tint other walls too.
  return Share(Material{.texture = bricks, .shader = "brickwork"});
}

// It ends just behind the wall's face, which it would otherwise fight with.
MeshPtr CapMesh() {
  static const MeshPtr kCap =
      Share(shapes::Cylinder(WallScript::kHalfWidth, 2 * WallScript::kHalfDepth - 0.04f,
                             WallScript::kBevel, 20)
                .Placed({.euler = shapes::kFacingViewer})
                .ProjectUvs(Vec2(30)));
  return kCap;
}

Node& AddCap(Node& wall, std::string name) {
  // The cap holds the wall's own material, not a copy, so a later change of its colour shows on
  // both.
  Node& cap =
      AddModel(wall, std::move(name), CapMesh(), wall.Get<MeshRenderer>()->sharedMaterial()).node();
  cap.SetTag(wall.tag());
  cap.Add<CircleCollider>(WallScript::kHalfWidth);
  return cap;
}

}  // namespace

void AddBrickwork(Node& node, std::string_view tag, MeshPtr mesh) {
  node.SetLayer(LayerNumber::Wall);
  node.SetTag(std::string(tag));
  node.Add<MeshRenderer>(std::move(mesh), Brickwork());
}

void AddCaps(WallScript& wall) {
  wall.wallStart = &AddCap(wall.node(), "Start");
  wall.wallEnd = &AddCap(wall.node(), "End");
  wall.PlaceCaps({-0.5f, 0}, {0.5f, 0});
}

void MakeBreakableIfAsked(const ObstacleSite& site, const MaterialPtr& cracked, Vec2 tiling) {
  // It shows in front of a solid wall that it overlaps.
  constexpr Vec3 kForwards{0, 0, -0.01f};
  if (!site.record.breakable()) return;
  site.object.SetPosition(site.object.position() + kForwards);
  site.object.Add<BreakableWallScript>();
  // This writes into the caller's material, so one shared with other obstacles would change their
  // tiling as well.
  cracked->tiling = tiling;
  for (MeshRenderer* part : site.object.GetAllInChildren<MeshRenderer>())
    part->SetMaterial(cracked);
}

void FinishWall(const ObstacleSite& site, Vec2 crackTiling) {
  MakeBreakableIfAsked(site, surfaces::Breakable(), crackTiling);
  // The material is looked up only now, after a possible swap, so that the tint lands on the one
  // in use.
  site.object.Get<MeshRenderer>()->sharedMaterial()->color = WallTint();
}

}  // namespace scoopwell
