#include "play/templates/cups.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/common/tags.h"
#include "play/cups/basket_script.h"
#include "play/cups/hoop_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/cup_meshes.h"
#include "play/templates/fire.h"
#include "play/templates/goal_party.h"
#include "play/templates/nets.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// Recorded solutions depend on the surface and on the outlines below.
constexpr PhysicsMaterial kCupSurface{.friction = 0.4f, .bounciness = 0};
// The floor is a V this steep, in degrees: a ball wedges in it and is still at once.
constexpr float kFloorSlope = 50;
constexpr float kFloorHeight = -1.5f;
constexpr float kInnerHalfWidth = 2.15f;

// A caught ball looks up by this many degrees, towards where the camera usually is.
constexpr float kLookUp = 27;

constexpr Color kCream = Color::Hex(0xFFF6E3);
constexpr Color kHoopOrange = Color::Hex(0xF2571F);

// `wall` runs up the inside of the right wall and down its outside; the floor joins it to its
// mirror image.
std::vector<Vec2> CupOutline(const std::vector<Vec2>& wall) {
  const Vec2 slope = Direction(kFloorSlope);
  const Vec2 touch =
      Vec2(0, BasketScript::kRestHeight) + Vec2(slope.y, -slope.x) * BallItem::kStandardRadius;
  // The V's tip is cut off, so that smaller things lie where they can be seen.
  std::vector<Vec2> outline{touch - slope * ((touch.y - kFloorHeight) / slope.y),
                            touch + slope * ((kInnerHalfWidth - touch.x) / slope.x)};
  outline.insert(outline.end(), wall.begin(), wall.end());
  for (int i = std::ssize(outline) - 1; i >= 0; --i)
    outline.emplace_back(-outline[i].x, outline[i].y);
  return outline;
}

// The lip flares out, so that a ball which lands on it is steered in.
std::vector<Vec2> NarrowOutline() {
  return CupOutline({{2.2f, 0.8f}, {2.85f, 1.5f}, {2.95f, 1.2f}, {2.5f, -0.6f}, {1.9f, -2.2f}});
}

std::vector<Vec2> BowlOutline() {
  return CupOutline({{2.3f, 0.5f}, {3.2f, 1.25f}, {3.25f, 0.8f}, {2.7f, -0.8f}, {1.4f, -2.2f}});
}

BasketScript& AddCup(Node& node, MeshPtr mesh, std::vector<Vec2> outline,
                     std::string_view tag = {}) {
  node.SetLayer(LayerNumber::BasketBall);
  BasketScript& cup = node.Add<BasketScript>();
  cup.audioSource = &node.Add<AudioSource>(AudioClip("CupHit"));
  cup.renderer = &AddModel(node, "Model", std::move(mesh), surfaces::Plastic());

  Node& walls = node.AddChild("Walls");
  walls.SetTag(std::string(tag));
  walls.Add<PolygonCollider>(std::move(outline)).SetMaterial(kCupSurface);
  walls.Add<BasketPart>(cup);
  // A cup outlasts its fire, so that a fire ball can lie in it and block it.
  MakeFlamable(node, &cup.renderer->node()).combustible = false;

  cup.target = &node.AddChild("Target");
  cup.target->SetLocalPosition({0, BasketScript::kRestHeight, 0});
  cup.target->SetLocalRotation(FromEuler({kLookUp, 0, 0}));
  cup.starPos = &node.AddChild("StarPos");
  cup.starPos->SetLocalPosition({0, cup_meshes::kRim.y, 0});
  return cup;
}

void BuildBasket(Node& node) {
  static const MeshPtr kPail = Share(cup_meshes::Pail());
  static const MeshPtr kBadge = Share(cup_meshes::PailBadge());
  AddCup(node, kPail, NarrowOutline(), tags::kWall);
  AddModel(node, "Badge", kBadge, surfaces::Plastic(kCream));
}

void BuildPongCup(Node& node) {
  static const MeshPtr kCup = Share(cup_meshes::PartyCup());
  static const MeshPtr kLip = Share(cup_meshes::PartyCupLip());
  AddCup(node, kCup, NarrowOutline(), tags::kWall);
  AddModel(node, "Lip", kLip, surfaces::Plastic(kCream));
}

void BuildSlimeCup(Node& node) {
  static const MeshPtr kBowl = Share(cup_meshes::SlimeBowl());
  AddCup(node, kBowl, BowlOutline());
}

void BuildBasketCup(Node& node) {
  static const MeshPtr kStand = Share(cup_meshes::RingOnStand());
  AddCup(node, kStand, NarrowOutline()).cloth = &AddNet(
      node,
      {{2.7f, 1.1f}, {2.4f, 0.45f}, {2.05f, -0.15f}, {1.65f, -0.7f}, {1.1f, -1.1f}, {0.2f, -1.3f}},
      cup_meshes::DipFront);
}

void BuildBasketCup2(Node& node) {
  static const MeshPtr kBoard = Share(cup_meshes::RingOnBoard());
  static const MeshPtr kMarks = Share(cup_meshes::BoardMarks({4.6f, 3.3f}));
  AddCup(node, kBoard, NarrowOutline()).cloth = &AddNet(
      node,
      {{2.7f, 1.1f}, {2.3f, 0.45f}, {1.9f, -0.2f}, {1.55f, -0.85f}, {1.35f, -1.5f}, {1.35f, -2.1f}},
      cup_meshes::DipFront);
  AddModel(node, "Marks", kMarks, surfaces::Plastic(kCream), {0, 1.1f, 2.85f});
}

void AddHoopLook(Node& node, HoopScript& hoop, float radius) {
  static const MeshPtr kRing = Share(
      shapes::Torus(radius, 0.3f, 40)
          .Append(shapes::RoundedBox({1.4f, 0.9f, 0.7f}, 0.2f), {.position = {0, -0.1f, 3.2f}}));
  static const MeshPtr kBoard =
      Share(shapes::Extrude(shapes::RoundedRectangle({7.4f, 5}, 0.9f), 0.4f, 0.12f));
  static const MeshPtr kMarks =
      Share(cup_meshes::BoardMarks({6.6f, 4.2f})
                .Append(cup_meshes::BoardMarks({2.8f, 2}), {.position = {0, -0.5f, 0}}));
  hoop.renderer = &AddModel(node, "Ring", kRing, surfaces::Plastic(kHoopOrange));
  AddModel(node, "Board", kBoard, surfaces::Plastic(kCream), {0, 1.6f, 3.7f});
  AddModel(node, "Marks", kMarks, surfaces::Plastic(kHoopOrange), {0, 1.6f, 3.45f});
  hoop.cloth = &AddNet(
      node,
      {{radius, -0.1f}, {2.4f, -0.8f}, {2, -1.5f}, {1.7f, -2.2f}, {1.5f, -2.9f}, {1.45f, -3.6f}});
}

void BuildHoop(Node& node) {
  constexpr float kRadius = 2.85f;
  node.SetLayer(LayerNumber::BasketBall);
  node.Add<ObstacleScript>();
  HoopScript& hoop = node.Add<HoopScript>();
  hoop.audioSource = &node.Add<AudioSource>(AudioClip("HoopHit"));
  AddHoopLook(node, hoop, kRadius);

  for (float side : {-1.f, 1.f}) {
    // The rim, and under it enough of the net to steer a ball down the middle.
    Node& rim = node.AddChild("Rim");
    rim.SetTag(std::string(tags::kWall));
    std::vector<Vec2> outline{
        {2.55f, 0.05f}, {2.85f, 0.3f}, {3.15f, 0}, {2.4f, -1.8f}, {2.25f, -1.8f}};
    for (Vec2& point : outline) point.x *= side;
    rim.Add<PolygonCollider>(outline).SetMaterial({.friction = 0.2f, .bounciness = 0.3f});
  }

  // A ball reaches this just as its centre sinks below the rim.
  Node& inside = node.AddChild("Inside");
  inside.SetLayer(LayerNumber::Goal);
  inside.SetTag(std::string(tags::kInsideBasket));
  inside.SetLocalPosition({0, -2.5f, 0});
  inside.Add<BoxCollider>(Vec2(1, 0.4f)).SetTrigger(true);
}

void SetUpHoop(const ObstacleSite& site) {
  HoopScript& hoop = *site.object.Get<HoopScript>();
  hoop.Setup();
  GameManager::instance->obstacles().currentHoop = hoop;
  hoop.UpdateClothWithCurrentBallList();
}

}  // namespace

void RegisterCupTemplates() {
  Templates& templates = Templates::Get();
  templates.Register("Basket", BuildBasket);
  templates.Register("PongCup", BuildPongCup);
  templates.Register("SlimeCup", BuildSlimeCup);
  templates.Register("BasketCup", BuildBasketCup);
  templates.Register("BasketCup2", BuildBasketCup2);
  RegisterObstacle(ObstacleType::Hoop, BuildHoop, SetUpHoop);
  templates.Register("GoalParty", BuildGoalParty);
}

}  // namespace scoopwell
