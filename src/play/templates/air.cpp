// The templates of what moves things with air.

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/elements/air/accelerator_script.h"
#include "play/elements/air/air_particle_script.h"
#include "play/elements/air/turbine_script.h"
#include "play/obstacles/machines/hum.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/machine_parts.h"
#include "play/templates/machines.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

using namespace machine_parts;

// What counts as solid for both machines: the accelerator adds the things that move to it, and a
// puff of air adds obstacles.
constexpr LayerMask kWalls = MaskOf(LayerNumber::Default, LayerNumber::Sand, LayerNumber::Wall,
                                    LayerNumber::Belt, LayerNumber::Bumper);

// --- Accelerator

// Along the tube, and from its axis. A ball has a little room.
constexpr float kMouth = -5.6f;
// The funnel narrows from 3.5 at the mouth to 2.2 here, and from here to the muzzle the tube is
// straight, 6.7 long.
constexpr float kThroat = -3.3f;
constexpr float kMuzzle = 3.4f;
// The clear radius inside the colliders. Glass, hoops and rails are all set slightly outside it,
// so that what a ball touches is the collider's edge.
constexpr float kBore = 2.2f;
constexpr float kMouthRadius = 3.5f;
constexpr float kTubeWall = 0.3f;

// Lays a model that stands on the y axis along x, at the depth of the balls.
const MeshPlacement kAlongTube{.position = {0, 0, -0.4f}, .euler = {0, 0, -90}};

// The hoops, and as a second part the arrows that glow.
Mesh TubeFittings() {
  Mesh hoops;
  // Each pair is a hoop's radius and its place on the axis. They are built upright, and the
  // quarter turn in `kAlongTube` carries a height of 3.4 to x = 3.4, the muzzle.
  for (const Vec2& hoop : {Vec2(kMouthRadius + 0.1f, kMouth), Vec2(kBore + 0.2f, kThroat),
                           Vec2(kBore + 0.2f, kMuzzle)}) {
    hoops.Append(shapes::Torus(hoop.x, 0.36f), {.position = {0, hoop.y, 0}});
  }
  Mesh mesh = hoops.Placed(kAlongTube);
  for (float side : {-1.f, 1.f}) {
    // The two rails are added after the turn and so are given as they lie, from throat to muzzle.
    mesh.Append(shapes::RoundedBox({kMuzzle - kThroat, 0.45f, 1.6f}, 0.2f),
                {.position = {(kMuzzle + kThroat) / 2, side * (kBore + 0.2f), -0.4f}});
  }
  // Whatever follows belongs to the second part, which `BuildAccelerator` paints with material 1.
  mesh.BeginPart();
  // A chevron with its tip towards the muzzle. The glass reaches to z = -0.4 - 2.35 = -2.75, so a
  // slab from -3.05 to -2.8 lies just in front of it.
  const Mesh arrow = Slab(
      {{0.75f, 0}, {-0.15f, 1.1f}, {-0.85f, 1.1f}, {0.05f, 0}, {-0.85f, -1.1f}, {-0.15f, -1.1f}},
      -3.05f, -2.8f, 0.05f);
  for (float x : {-1.6f, 0.1f, 1.8f}) mesh.Append(arrow, {.position = {x, 0, 0}});
  return mesh;
}

void BuildAccelerator(Node& node) {
  // Both meshes are built once, at the first accelerator, and shared by those that come later.
  static const MeshPtr kFittings = Share(TubeFittings());
  static const MeshPtr kGlass = Share(
      shapes::Lathe({{kMouthRadius, kMouth}, {kBore + 0.15f, kThroat}, {kBore + 0.15f, kMuzzle}})
          .Placed(kAlongTube));
  node.SetLayer(LayerNumber::Wall);
  node.Add<ObstacleScript>();
  auto& script = node.Add<AcceleratorScript>();
  script.suckLayers =
      kWalls | MaskOf(LayerNumber::Ball, LayerNumber::StoneBall, LayerNumber::Obstacle,
                      LayerNumber::Floater, LayerNumber::Spike, LayerNumber::Balloon);
  script.rendr = &AddModel(node, "Fittings", kFittings, surfaces::Plastic(kViolet));
  script.rendr->SetMaterial(surfaces::Plastic(kYellow), 1);
  AddModel(node, "Glass", kGlass,
           Share(Material{.color = Mix(kViolet, kWhite, 0.5f).WithAlpha(0.3f),
                          .gloss = 0.95f,
                          .blend = Blend::Transparent,
                          .doubleSided = true}));
  script.suckSource = &node.Add<AudioSource>(AudioSource::Setup{.clip = "Suck", .loop = true});
  script.popSource = &node.Add<AudioSource>();
  script.audioClips = AudioClip::Variants("Launch", 3);

  for (float side : {-1.f, 1.f}) {
    // One wall of the funnel and tube: along the inner edge to the muzzle, then back along the
    // outer one.
    std::vector<Vec2> outline{{kMouth, kMouthRadius},
                              {kThroat, kBore},
                              {kMuzzle, kBore},
                              {kMuzzle, kBore + kTubeWall},
                              {kThroat, kBore + kTubeWall},
                              {kMouth, kMouthRadius + kTubeWall}};
    // Mirrored for the lower wall. They have to be two colliders, with the way through left open
    // between them: 7 wide at the mouth and 4.4 in the tube.
    for (Vec2& point : outline) point.y *= side;
    Node& wall = node.AddChild("Side");
    wall.SetTag(std::string(tags::kAccelerator));
    // Without friction the walls neither brake a ball on its way through nor set it spinning.
    wall.Add<PolygonCollider>(outline).SetMaterial({.friction = 0});
  }
}

void StartAccelerator(const ObstacleSite& site) {
  site.object.Get<AcceleratorScript>()->Setup(site.record);
}

// --- Turbine

// Air is born at height 0, so the housing has to end below that.
constexpr float kHousingTop = -0.6f;
constexpr float kHousingRadius = 3.3f;
constexpr float kPuffRadius = 0.25f;
// A turbine makes 25 a second. At this mass they lift a ball, and heavier things stay put.
constexpr float kPuffMass = 0.12f;

// Seen from the side a fan is a line, so it is tipped towards the viewer.
Node& AddFan(Node& node) {
  constexpr int kBlades = 4;
  static const MeshPtr kDuct = Share(
      shapes::Lathe(
          {{0, -1.7f}, {2.2f, -1.7f}, {2.9f, -1}, {3.1f, 0}, {2.75f, 0}, {2.5f, -0.9f}, {0, -1}})
          .Placed({.color = kTeal})
          .Append(shapes::Torus(2.95f, 0.3f), {.color = kCream}));
  static const MeshPtr kFan = [] {
    // A flattened ball, pitched by 25 degrees. It reaches from 0.3 to 2.6 along x, so its inner
    // end is hidden in the hub of radius 0.6 and its tip clears the duct's inner edge at 2.75.
    const Mesh blade = shapes::Sphere(1, 14).Placed(
        {.position = {1.45f, 0, 0}, .euler = {25, 0, 0}, .scale = {1.15f, 0.1f, 0.72f}});
    Mesh fan = shapes::Sphere(0.6f, 16).Placed({.position = {0, 0.1f, 0}, .color = kRed});
    // Four blades, a quarter turn apart about the y axis.
    for (int i = 0; i < kBlades; ++i) fan.Append(blade, {.euler = {0, 360.f * i / kBlades, 0}});
    return Share(std::move(fan));
  }();
  Node& duct =
      AddModel(node, "Duct", kDuct, surfaces::Plastic(), {0, kHousingTop - 0.3f, -2.2f}).node();
  duct.SetLocalRotation(FromEuler({-28, 0, 0}));
  // The fan hangs under the duct and so shares its tilt. Its node is the one returned, for
  // `TurbineScript` to work with.
  return AddModel(duct, "Fan", kFan, surfaces::Plastic()).node();
}

void BuildTurbine(Node& node) {
  node.SetLayer(LayerNumber::Wall);
  node.Add<ObstacleScript>();
  node.Add<TurbineScript>(AddFan(node));
  Hum::AddTo(node, "Fan", 0.35f);
  // The angle below the horizontal at which the circle is 0.6 deep: the arcsine of 0.6 / 3.3,
  // about 10.5 degrees. The arc then runs from 190.5 to 349.5 degrees, and the line that closes it
  // lies at the housing's top, clear of the newborn air.
  const float dip = ToDegrees(std::asin(-kHousingTop / kHousingRadius));
  Node& housing = node.AddChild("Housing");
  housing.SetTag(std::string(tags::kWall));
  housing.Add<PolygonCollider>(shapes::Arc({}, kHousingRadius, 180 + dip, 360 - dip, 6));
}

void BuildAirParticle(Node& node) {
  node.SetLayer(LayerNumber::Air);
  node.SetTag(std::string(tags::kAir));
  node.Add<CircleCollider>(kPuffRadius).SetMaterial({.friction = 0});
  auto& script = node.Add<AirParticleScript>();
  script.layer = kWalls | MaskOf(LayerNumber::Obstacle);
  // In the open, a stronger pull to its lane would fan the stream out too fast to carry anything.
  script.laneForceFactor = 0.1f;
  script.rigidBody = &node.Add<RigidBody>();
  script.rigidBody->SetMass(kPuffMass);
  // Air must not sink by its own weight; what moves it is left to forces and bumps.
  script.rigidBody->SetGravityScale(0);

  Node& streak = node.AddChild("Trail");
  streak.SetLocalPosition({0, 0, -2});
  script.trail = &streak.Add<TrailRenderer>();
  // Taken from the script, so that both hold the same time.
  script.trail->time = script.trailTime;
  // The streak tapers from almost the puff's own width of 0.5 to a thin end.
  script.trail->startWidth = 0.45f;
  script.trail->endWidth = 0.05f;
  script.trail->startColor = kWhite.WithAlpha(0.85f);
  script.trail->endColor = Color::Hex(0x1FA8E0, 0.45f);
}

}  // namespace

void RegisterAirTemplates() {
  // The accelerator has a further function that hands it its record when it is placed in a level.
  // The turbine is complete once built and needs none.
  RegisterObstacle(ObstacleType::Accelerator, BuildAccelerator, nullptr, StartAccelerator);
  RegisterObstacle(ObstacleType::Turbine, BuildTurbine);
  // A puff is no obstacle type, so it is registered by name.
  Templates::Get().Register("AirParticle", BuildAirParticle);
}

}  // namespace scoopwell
