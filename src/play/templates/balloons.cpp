/*
 * Builds the two kinds of balloon and registers their templates. AddBalloon gives both the same
 * body, skin, shine and knot, and fills in the pointers their scripts work with. BuildOldBalloon
 * then adds hoops to an opaque skin, while BuildBalloon makes a see-through one with a suction
 * cup, sounds and a burst of scraps. SetUpBalloon fits the old kind to its place in a level once
 * its size is known.
 */
#include "play/templates/balloons.h"

#include <algorithm>

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/common/tags.h"
#include "play/obstacles/balloons/balloon2_script.h"
#include "play/obstacles/balloons/balloon_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/balls.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Recorded solutions depend on these. One balloon of the usual size lifts a player's ball, but not
// two of them, nor a stone ball.
constexpr float kGravityScale = -2.1f;
// Negative like the other, so gravity pushes the balloon up, but with less than half the strength.
constexpr float kOldGravityScale = -1;
constexpr PhysicsMaterial kRubber{.friction = 0.1f, .bounciness = 0.3f};
constexpr float kAngularDrag = 6;
constexpr float kUsualRadius = 1.8f;

// Round on top and drawn out to the knot.
Mesh SkinMesh() {
  // Runs from the bottom up and has both ends on the axis, which closes the turned shape. The arc
  // takes over just below the widest point and ends at the top, (0, 0.5).
  std::vector<Vec2> profile{{0, -0.58f},     {0.07f, -0.565f}, {0.17f, -0.51f},
                            {0.28f, -0.42f}, {0.38f, -0.3f},   {0.45f, -0.18f}};
  for (Vec2 point : shapes::Arc({}, 0.5f, -5, 90, 10)) profile.push_back(point);
  return shapes::Lathe(profile);
}

// Canvas, with cream hoops: this one does not pop.
Mesh HoopsMesh() {
  Mesh hoops;
  // Each pair is a hoop's radius and height. The radii lie just inside the skin, such as 0.485
  // against 0.5 at the middle, so about half of each hoop's thickness stands out. A change to the
  // profile in SkinMesh has to be followed here.
  for (Vec2 ring : {Vec2(0.41f, 0.27f), Vec2(0.485f, 0), Vec2(0.385f, -0.27f)}) {
    hoops.Append(shapes::Torus(ring.x, 0.035f), {.position = {0, ring.y, 0}});
  }
  return hoops;
}

// Script must have the members filled in below, under the same names. Each Script gets its own
// copy of the static meshes, which all balloons of that kind then share.
template <typename Script>
Script& AddBalloon(Node& node, float gravityScale, Blend skin) {
  static const MeshPtr kSkin = Share(SkinMesh());
  static const MeshPtr kKnot =
      Share(shapes::Cylinder(0.055f, 0.08f)
                .Append(shapes::Torus(0.07f, 0.035f, 16), {.position = {0, -0.04f, 0}}));
  node.SetLayer(LayerNumber::Balloon);
  node.SetTag(std::string(tags::kBalloon));
  auto& obstacle = node.Add<ObstacleScript>();
  auto& balloon = node.Add<Script>();
  balloon.obstacleScript = &obstacle;
  // In the editor's order: pink, red, orange, yellow, purple, blue.
  balloon.colors = {Color::Hex(0xFF5CB0), Color::Hex(0xFF2A2A), Color::Hex(0xFF8214),
                    Color::Hex(0xFFDD1F), Color::Hex(0x9640FF), Color::Hex(0x1488FF)};
  balloon.rigidBody = &node.Add<RigidBody>();
  balloon.rigidBody->SetGravityScale(gravityScale);
  node.Add<CircleCollider>().SetMaterial(kRubber);
  balloon.audioSource = &node.Add<AudioSource>();
  balloon.bumpClip = "BalloonBump";

  balloon.scaleObject = &node.AddChild("Scale");
  // The mesh is shared, but the material is made anew for each balloon.
  balloon.renderer =
      &AddModel(*balloon.scaleObject, "Skin", kSkin, Share(Material{.gloss = 0.9f, .blend = skin}));
  balloon.rotateObject = &AddShine(*balloon.scaleObject, /*overGlass=*/true);
  // Hangs from the balloon itself and not from "Scale", so scaling that node leaves the knot
  // alone. Its height is that of the lowest point of the skin's profile.
  balloon.knot = &AddModel(node, "Knot", kKnot, surfaces::Plastic(), {0, -0.58f, 0});
  return balloon;
}

void BuildOldBalloon(Node& node) {
  static const MeshPtr kHoops = Share(HoopsMesh());
  auto& balloon = AddBalloon<BalloonScript>(node, kOldGravityScale, Blend::Opaque);
  // Put under "Scale", so that the hoops stay fitted to the skin when it is scaled.
  AddModel(*balloon.scaleObject, "Hoops", kHoops, surfaces::Plastic(Color::Hex(0xFFF6E3)));
}

// A suction cup under the knot.
void AddAnchor(Node& group, Balloon2Script& balloon) {
  static const MeshPtr kStem = Share(shapes::Sphere(0.08f, 12));
  static const MeshPtr kCup = Share(shapes::Lathe(
      {{0, -0.04f}, {0.22f, -0.04f}, {0.19f, 0.02f}, {0.12f, 0.06f}, {0, 0.08f}}, 20));
  static const MeshPtr kLip = Share(shapes::Torus(0.21f, 0.04f, 20));
  // The whole group sits at the script's tie point, so the heights below are counted from there.
  group.SetLocalPosition({Balloon2Script::kTiePoint, 0});
  balloon.knot2 = &AddModel(group, "Knot2", kStem, surfaces::Plastic(), {0, 0.08f, 0});
  balloon.anchor = &AddModel(group, "Anchor", kCup, surfaces::Plastic());
  // A child of the cup, so that the rim goes wherever the cup does.
  AddModel(balloon.anchor->node(), "Lip", kLip, surfaces::Plastic(), {0, -0.04f, 0});

  Node& trigger = group.AddChild("Trigger");
  // A trigger notices what it touches without pushing it away.
  trigger.Add<CircleCollider>().SetTrigger(true);
  // The two scripts refer to each other, so the balloon's has to exist before this call.
  balloon.stickyAnchor = &trigger.Add<StickyAnchorScript>(balloon);
}

void BuildBalloon(Node& node) {
  using namespace LayerNumber;
  // A coarse sphere squashed to a flat scrap, 1 by 0.6 by 0.15.
  static const MeshPtr kScrap = Share(shapes::Sphere(0.5f, 6).Placed({.scale = {1, 0.6f, 0.15f}}));
  auto& balloon = AddBalloon<Balloon2Script>(node, kGravityScale, Blend::Transparent);
  // Not sand, or it would never leave its hole.
  balloon.hingeLayerMask =
      MaskOf(Ball, StoneBall, LayerNumber::Obstacle, Floater, Hinge, Wall, Balloon);
  AddAnchor(node.AddChild("AnchorGroup"), balloon);
  balloon.stickySource = &node.Add<AudioSource>();
  balloon.stickyClips = AudioClip::Variants("BalloonStick", 2);
  balloon.audioClips = AudioClip::Variants("BalloonPop", 3);
  balloon.party =
      &node.AddChild("Party").Add<ParticleEmitter>(ParticleStyle{.radius = 0.5f,
                                                                 .speed = {8, 22},
                                                                 .life = {0.4f, 0.9f},
                                                                 .size = {0.5f, 1.2f},
                                                                 .spin = {300, 900},
                                                                 .gravity = {0, -14, 0},
                                                                 .drag = 4,
                                                                 .colorOverLife = {kWhite},
                                                                 .sizeOverLife = {1, 1, 0},
                                                                 .mesh = kScrap});
}

// Expects a site whose ball radius is above zero, since the radius is divided by.
void SetUpBalloon(const ObstacleSite& site) {
  site.ScaleAsBall();
  site.SetBallCollisionMode();
  // All are righted equally hard, which would make a small one shiver.
  const float smallness = std::max(kUsualRadius / site.ballRadius(), 1.f);
  // At half the usual radius, 0.9, smallness is 2 and the drag 6 * 2 * 2 = 24. From 1.8 upwards
  // smallness stays at 1, so large balloons keep the plain 6 and never get less.
  site.script.rigidBody->SetAngularDrag(kAngularDrag * smallness * smallness);
}

}  // namespace

void RegisterBalloonTemplates() {
  // The old kind is registered as an obstacle type together with its set-up; the other goes in by
  // name, with its builder alone.
  RegisterObstacle(ObstacleType::Balloon, BuildOldBalloon, SetUpBalloon);
  Templates::Get().Register("Obstacles/Balloon2", BuildBalloon);
}

}  // namespace scoopwell
