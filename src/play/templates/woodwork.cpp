/*
 * Builds loose wooden obstacles in two steps: a Build function gives the node its body, collider
 * and wooden look and passes it to MakeFlamable, and a SetUp function fits it to a level record.
 * Straight boards and crates share meshes of unit size that the node's scale stretches, while a
 * drawn board has a SplineWall draw its mesh. In the Build functions AddWoodenBody comes before
 * the mass is set, because the RigidBody is fetched from the node.
 */
#include "play/templates/woodwork.h"

#include <algorithm>

#include "core/geometry/band.h"
#include "core/model/level_data.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"
#include "play/obstacles/walls/spline_wall.h"
#include "play/templates/fire.h"
#include "play/templates/loose_body.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Darker than any sand.
constexpr Color kBoardWood = Color::Hex(0xB9814C);
// Light enough to float from a length of about five.
constexpr float kBoardMass = 1;
constexpr float kBoardHalfWidth = 0.5f;
constexpr float kBoardHalfDepth = 4.4f;
constexpr float kBoardBevel = 0.14f;
constexpr Vec2 kBentBoardGrain{1.2f, 3.5f};

constexpr float kCrateMassPerSide = 0.11f;
constexpr float kDeepestCrate = 8.6f;
constexpr float kCrateGrainPerUnit = 0.075f;
// A crate's trim is modelled for a crate of this size, and keeps its width on any other.
constexpr float kModelCrateSize = 10;
// Below this size the trim would not fit, and shrinks with the crate.
constexpr float kSmallestFullCrate = 3;
constexpr float kBattenWidth = 0.07f;
constexpr float kCornerWidth = 0.1f;
constexpr float kSlatRecess = 0.5f;
constexpr Color kBattenShade = Color::Hex(0xE6CDB4);

// What all wooden things share.
void AddWoodenBody(Node& node) { AddLooseBody(node.Add<ObstacleScript>(), tags::kWood); }

PhysicsMaterial BoardMaterial(const ObstacleSite& site) {
  return {site.physicsSettings().boardFriction, site.physicsSettings().boardBounciess};
}

// --- Boards

MeshPtr PlankMesh() {
  static const MeshPtr kPlank = [] {
    const Vec2 ends[] = {{-0.5f, 0}, {0.5f, 0}};
    Mesh plank = Band::Along(ends).Solid(kBoardHalfWidth, kBoardHalfDepth, kBoardBevel);
    for (size_t i = 0; i < plank.positions.size(); ++i) {
      const Vec3 at = plank.positions[i];
      // The grain follows u. v mixes y and z because y hardly changes along the upper and lower
      // sides and z hardly changes across the front; with one of them alone, the texture would
      // smear on the other faces. At y 0.5 and z 4.4, v is (1.5 + 4.4) / 16, about 0.37.
      plank.uvs[i] = {2 * at.x, (at.y * 3 + at.z) / surfaces::kTileSize};
    }
    return Share(std::move(plank));
  }();
  return kPlank;
}

void BuildBoard(Node& node) {
  AddWoodenBody(node);
  node.Get<RigidBody>()->SetMass(kBoardMass);
  node.Add<BoxCollider>();
  node.Add<MeshRenderer>(PlankMesh(), surfaces::Wood(kBoardWood));
  MakeFlamable(node);
}

void SetUpBoard(const ObstacleSite& site) {
  site.object.SetScale({site.record.length, 1, 1});
  TileAsPlank(*site.object.Get<MeshRenderer>(), site.record.length);
  site.object.Get<BoxCollider>()->SetMaterial(BoardMaterial(site));
  SetupRoundRectCollider(site.object);
}

void BuildSplineBoard(Node& node) {
  node.Add<PolygonCollider>();
  // The renderer starts without a mesh; SetUpSplineBoard calls DrawMesh on the SplineWall added
  // below.
  Tile(node.Add<MeshRenderer>(nullptr, surfaces::Wood(kBoardWood)), kBentBoardGrain);
  AddWoodenBody(node);
  node.Get<RigidBody>()->SetMass(kBoardMass);
  SplineWall& shape = node.Add<SplineWall>();
  // The same cross-section as PlankMesh, so that drawn and straight boards match.
  shape.halfWidth = kBoardHalfWidth;
  shape.depth = kBoardHalfDepth;
  shape.bevel = kBoardBevel;
  MakeFlamable(node);
}

void SetUpSplineBoard(const ObstacleSite& site) {
  site.object.Get<PolygonCollider>()->SetMaterial(BoardMaterial(site));
  // Pegs look for it before it starts.
  site.object.Get<SplineWall>()->DrawMesh();
}

// --- Crates

// Slats with dark gaps between them, and a brace across.
MeshPtr SlatsMesh() {
  constexpr int kSlats = 4;
  Mesh slats;
  // The dark core is slightly smaller than the slats, so it shows only in the gaps between them.
  slats.Append(shapes::Box({0.98f, 0.98f, 0.97f}), {.color = Color::Hex(0x6B5040)});
  for (int i = 0; i < kSlats; ++i) {
    // Four slats stand at -0.375, -0.125, 0.125 and 0.375. Each is 0.23 high in a space of 0.25,
    // which leaves gaps of 0.02.
    slats.Append(shapes::Box({1, 0.92f / kSlats, 1}),
                 {.position = {0, (i + 0.5f) / kSlats - 0.5f, 0},
                  .color = kWhite.Shaded(i % 2 ? 1 : 0.94f)});
  }
  // Done before the brace is added, which has its own coordinates, laid on before it is turned so
  // that the grain follows its length.
  slats.ProjectUvs(Vec2(1));
  slats.Append(shapes::Box({1.2f, 0.17f, 0.04f}).ProjectUvs(Vec2(1)),
               {.position = {0, 0, -0.5f}, .euler = {0, 0, 45}, .color = kBattenShade});
  return Share(std::move(slats));
}

// It lies inside the crate's edge or corner `side`, where its node stands.
MeshPtr BattenMesh(Vec2 side) {
  // Never quite flush with the sand's face, where water could not tint it.
  const Vec3 batten{1, kBattenWidth, 0.99f};
  // The batten is modelled lying down and turned upright for the left and right sides. It is moved
  // inwards by half its width: for side (-1, 0) by 0.035, so with its node at -0.5 it covers -0.5
  // to -0.43.
  return Share(Mesh().Append(shapes::RoundedBox(batten, 0.015f, 1).ProjectUvs({3, 0.5f}),
                             {.position = {-side * kBattenWidth / 2.f, 0},
                              .euler = {0, 0, side.x != 0 ? 90 : 0},
                              .color = kBattenShade}));
}

MeshPtr CornerMesh(Vec2 side) {
  const Vec2 middle = -side * kCornerWidth / 2.f;
  Mesh corner;
  corner.Append(shapes::RoundedBox({kCornerWidth, kCornerWidth, 1.02f}, 0.02f, 2),
                {.position = {middle, 0}, .color = Color::Hex(0xAE8E74)});
  // The post's front face is at -0.51; the disc lies 0.003 before it, so that the two don't share
  // a plane.
  corner.Append(shapes::Disc(0.018f, 10),
                {.position = {middle, -0.513f}, .color = Color::Hex(0x54484A)});
  return Share(std::move(corner.ProjectUvs(Vec2(1))));
}

// Child 0 is the slats, 1 and 2 are the posts, 3 and 4 the rails and 5 to 8 the corners.
void BuildBox(Node& node) {
  struct Part {
    Vec2 side;
    MeshPtr mesh;
  };
  // The order here becomes the child order that SetUpBox relies on by number. The empty side puts
  // the slats in the middle.
  static const std::vector<Part> kParts = [] {
    std::vector<Part> parts{{{}, SlatsMesh()}};
    for (Vec2 side : {Vec2(-1, 0), {1, 0}, {0, -1}, {0, 1}})
      parts.push_back({side, BattenMesh(side)});
    for (Vec2 side : {Vec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}})
      parts.push_back({side, CornerMesh(side)});
    return parts;
  }();
  AddWoodenBody(node);
  node.Add<BoxCollider>();
  const MaterialPtr wood = surfaces::Wood();
  // Trim nodes stand on the crate's edge, (-0.5, 0) for the left post, and their meshes reach
  // inwards. Scaling such a node changes the trim's width without moving it off the edge.
  for (const auto& [side, mesh] : kParts) AddModel(node, "Part", mesh, wood, {side / 2.f, 0});
  MakeFlamable(node, &node.child(0));
}

void SetUpBox(const ObstacleSite& site) {
  Node& crate = site.object;
  const Vec2 asked{site.record.length, site.record.height()};
  // Width and height are at least 1. Depth is twice the shorter side asked for, up to 8.6: a crate
  // of 3 by 4 is 6 deep, one of 10 by 10 is 8.6 deep and has a mass of 2.2.
  const Vec3 size{glm::max(asked, 1.f), std::min({2 * asked.x, 2 * asked.y, kDeepestCrate})};
  crate.SetScale(size);
  site.script.rigidBody->SetMass((size.x + size.y) * kCrateMassPerSide);

  // Dividing by the size makes the recess half a unit in all, a quarter on each side, whatever the
  // crate's size. The depth can be under 1, and the lower limit keeps the scale from falling below
  // 0.5.
  crate.child(0).SetScale(1.f - kSlatRecess / glm::max(size, 1.f));
  MeshRenderer& slats = *crate.child(0).Get<MeshRenderer>();
  Tile(slats, asked * kCrateGrainPerUnit);
  ShiftTextureAlong(slats);

  // Undoes the crate's own scale. A batten is 0.07 * 10 = 0.7 units wide on a crate of 10, and
  // 0.07 * 0.5 * 20 = 0.7 on one of 20.
  const Vec2 trim = kModelCrateSize / glm::max(XY(size), kSmallestFullCrate);
  for (int i : {1, 2}) crate.child(i).SetScale({trim.x, 1, 1});
  // Rails are shortened to fit between the corners: 0.8 of the width on a crate of 10. At the
  // largest trim, 10 / 3, a third is still left, so the scale stays positive.
  for (int i : {3, 4}) crate.child(i).SetScale({1 - 2 * kCornerWidth * trim.x, trim.y, 1});
  for (int i : {5, 6, 7, 8}) crate.child(i).SetScale({trim, 1});
  SetupRoundRectCollider(crate);
}

}  // namespace

void RegisterWoodworkTemplates() {
  RegisterObstacle(ObstacleType::Board, BuildBoard, SetUpBoard);
  RegisterObstacle(ObstacleType::SplineBoard, BuildSplineBoard, SetUpSplineBoard);
  RegisterObstacle(ObstacleType::Box, BuildBox, SetUpBox);
}

}  // namespace scoopwell
