/*
 * Makes the round obstacles that roll: a stone ball, a pink one and two kinds of spiked one. Each
 * builder adds a script, calls AddRollingBody for the physics that they share, and then sees to
 * the looks. The stone and pink balls also have a set-up step, which takes the size from the
 * level's record and works out the mass. The spiked ones are registered without one: their script
 * is handed AddArms, which makes the mesh once the arms are known.
 */
#include "play/templates/special_balls.h"

#include <algorithm>
#include <cmath>

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/ball/ball_palette.h"
#include "play/common/surface_sounds.h"
#include "play/common/tags.h"
#include "play/obstacles/balls/iron_ball_script.h"
#include "play/obstacles/balls/pink_ball_script.h"
#include "play/obstacles/balls/spike_ball_script.h"
#include "play/templates/ball_looks.h"
#include "play/templates/balls.h"
#include "play/templates/fire.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Recorded solutions depend on these. With no drag, a heavy ball would rock in a hollow for ever.
constexpr PhysicsMaterial kSurface{.friction = 0.4f, .bounciness = 0.05f};
constexpr float kAngularDrag = 0.3f;

// --- The stone ball

// The iron strap round it, which shows that it turns.
Mesh Strap(float radius) {
  constexpr int kRivets = 10;
  Mesh strap = shapes::Lathe({{radius - 0.03f, -0.1f},
                              {radius, -0.085f},
                              {radius + 0.012f, 0},
                              {radius, 0.085f},
                              {radius - 0.03f, 0.1f}});
  for (int i = 0; i < kRivets; ++i) {
    // The half step puts the first rivet at 18 degrees, and the rest follow 36 apart. Each centre
    // lies on the strap's radius, so about half of the rivet stands out.
    const Vec2 place = Direction(360.f * (i + 0.5f) / kRivets) * radius;
    strap.Append(shapes::Sphere(0.042f, 10),
                 {.position = {place.x, 0, place.y}, .color = kWhite.Shaded(1.8f)});
  }
  return strap;
}

void BuildStoneBall(Node& node) {
  constexpr float kRadius = CupBlocker::kColliderRadius;
  static const MeshPtr kStone = Share(shapes::Sphere(kRadius - 0.01f));
  static const MeshPtr kStrap = Share(Strap(kRadius).Placed({.euler = {0, 0, 25}}));
  auto& script = node.Add<ObstacleScript>();
  // This has to come first: it fills in script.rigidBody, which IronBallScript is then given.
  AddRollingBody(script, LayerNumber::StoneBall, tags::kStone, kRadius);
  node.Add<IronBallScript>(*script.rigidBody);
  AddModel(node, "Stone", kStone, surfaces::Stone());
  AddModel(node, "Strap", kStrap, surfaces::Metal(Color::Hex(0x66748C)));
}

void SetUpStoneBall(const ObstacleSite& site) {
  constexpr float kGreatestDepth = 9;
  constexpr float kMassPerRadius = 1.43f;
  site.ScaleAsBall(kGreatestDepth);
  // In step with the radius, not with its cube: a radius of 3 weighs 4.29, and one of 6 only 8.58.
  site.script.rigidBody->SetMass(site.ballRadius() * kMassPerRadius);
  site.SetBallCollisionMode();
}

// --- The pink ball

// Six spots: one on each end of each axis.
Color PinkWithSpots(Vec3 point) {
  // For a point on a unit sphere, the greatest coordinate is the cosine of the angle to the
  // nearest axis. A spot is where that passes 0.92, within some 23 degrees of the axis, and the
  // narrow step round it smooths the edge.
  const Vec3 along = glm::abs(point);
  const float spot = glm::smoothstep(0.915f, 0.925f, std::max({along.x, along.y, along.z}));
  return Mix(Color::Hex(0xFF7EB6), Color::Hex(0xFFF0F6), spot);
}

void BuildPinkBall(Node& node) {
  constexpr float kUsualDiameter = 4;
  static const MeshPtr kBall = Share(shapes::Sphere(0.5f).Placed({.euler = {28, 35, 0}}));
  static const TexturePtr kSpots = BallPattern(PinkWithSpots);
  auto& ball = node.Add<PinkBallScript>();
  AddRollingBody(ball, LayerNumber::Obstacle, tags::kBall);
  ball.floatsInWater = true;
  node.SetScale(kUsualDiameter);
  ball.rotateObject = &node.AddChild("Rotate");
  // The scale sits between two turns: a squash follows the axes that Rotate sets, whichever way
  // InnerRotate has turned the sphere and its shine.
  ball.scaleObject = &ball.rotateObject->AddChild("Scale");
  ball.innerRotateObject = &ball.scaleObject->AddChild("InnerRotate");
  const Color glow = Color::Hex(0xFF7EB6).Shaded(kBallEmission);
  ball.thisRenderer =
      &AddModel(*ball.innerRotateObject, "Sphere", kBall,
                Share(Material{.texture = kSpots, .emission = glow, .gloss = 0.85f}));
  ball.shineObject = &AddShine(*ball.innerRotateObject);
  MakeFlamable(node, &ball.thisRenderer->node());
}

void SetUpPinkBall(const ObstacleSite& site) {
  constexpr float kGreatestDepth = 4;
  constexpr float kMassPerRadius = 0.5f;
  const float diameter = 2 * site.record.ballRadius();
  // A record with no size keeps the width of 4 that the builder gave, and the mass is left alone
  // too.
  if (diameter <= 0) return;
  // Only the depth is capped: a diameter of 6 gives 6 x 6 x 4, and a mass of 3 x 0.5 = 1.5.
  site.object.SetScale({diameter, diameter, std::min(diameter, kGreatestDepth)});
  site.script.rigidBody->SetMass(site.ballRadius() * kMassPerRadius);
}

// --- The spike balls

// One mesh for all the spikes, however many. The core shrinks to leave them room.
void AddArms(Node& ball, const SpikeBallScript::Arms& arms) {
  constexpr float kLength = 0.27f;
  constexpr float kFoot = 0.125f;
  constexpr float kTipShare = 0.55f;
  // On a tiny ball, as a share of the reach.
  constexpr float kLongest = 0.6f;
  // Both have the spike's point at the origin.
  static const Mesh kShaft =
      shapes::Lathe({{kFoot, -kLength}, {kFoot * kTipShare, -kLength * kTipShare}}, 8);
  static const Mesh kTip = shapes::Lathe({{kFoot * kTipShare, -kLength * kTipShare}, {0, 0}}, 8);

  // Keeps a spike to 0.6 of the reach. With a reach of 0.1 the scale is at most 0.6 x 0.1 / 0.27 =
  // 0.22, for a spike 0.06 long.
  const Vec3 scale = glm::min(arms.scale, kLongest * arms.reach / kLength);
  // The core stops at 0.85 of a spike's length below the points, so the foot of each is buried in
  // it. Thanks to the limit above, it keeps at least 1 - 0.85 x 0.6 = 0.49 of the reach.
  Mesh mesh = shapes::Sphere(arms.reach - 0.85f * kLength * scale.y);
  // Two rounds over the arms, since a part has one material: the core and the shafts go in the
  // first part, the tips in the second, which gets DangerTip.
  for (const Mesh* piece : {&kShaft, &kTip}) {
    if (piece == &kTip) mesh.BeginPart();
    for (int i = 0; i < arms.count; ++i) {
      // As the spike's point is at the origin, it lands exactly on the reach, however the spike is
      // scaled.
      const Vec3 euler(SpikeBallScript::GetArmAngle(i, arms.count), 0);
      mesh.Append(*piece, {FromEuler(euler) * Vec3(0, arms.reach, 0), euler, scale});
    }
  }
  AddModel(ball, "Model", Share(std::move(mesh)), surfaces::DangerBody())
      .SetMaterial(surfaces::DangerTip(), 1);
}

void AddSpikeBall(Node& node, float spikeHeight) {
  auto& ball = node.Add<SpikeBallScript>();
  AddRollingBody(ball, LayerNumber::Spike, tags::kSpike);
  ball.spikeHeight = spikeHeight;
  ball.cCollider = node.Get<CircleCollider>();
  ball.addArms = AddArms;
}

// Each just fits the snug hole that its kind cuts. The first is as large as a player's ball.
void BuildSpikeBall(Node& node) { AddSpikeBall(node, 0.3f); }
void BuildScalableSpikeBall(Node& node) { AddSpikeBall(node, 0.04f); }

}  // namespace

// The radius is in the node's own units, so scaling the node scales the body. The mass is not set
// here, as it hangs on the size.
void AddRollingBody(ObstacleScript& script, int layer, std::string_view tag, float radius) {
  Node& node = script.node();
  node.SetLayer(layer);
  node.SetTag(std::string(tag));
  script.rigidBody = node.Add<RigidBody>();
  script.rigidBody->SetAngularDrag(kAngularDrag);
  node.Add<CircleCollider>(radius).SetMaterial(kSurface);
  script.sounds = &SurfaceSounds::AddTo(node);
}

void RegisterSpecialBallTemplates() {
  RegisterObstacle(ObstacleType::StoneBall, BuildStoneBall, SetUpStoneBall);
  RegisterObstacle(ObstacleType::PinkBall, BuildPinkBall, SetUpPinkBall);
  RegisterObstacle(ObstacleType::SpikeBall, BuildSpikeBall);
  RegisterObstacle(ObstacleType::SpikeBall2, BuildScalableSpikeBall);
}

}  // namespace scoopwell
