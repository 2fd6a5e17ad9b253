#include "play/templates/menu_pieces.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/obstacles/obstacle_site.h"
#include "core/sand/sand_terrain.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/heavy_button_script.h"
#include "play/obstacles/logo_scripts.h"
#include "play/templates/loose_body.h"
#include "play/templates/surfaces.h"
#include "screens/menu/main_view.h"

namespace scoopwell {
namespace {

constexpr float kMass = 4;

// On a screen narrower than this the bars grow, to stay as large as the buttons on them.
constexpr float kDesignAspect = 0.5625f;
constexpr float kLeftmostButton = 2.3f;
constexpr float kRightmostButton = 37.7f;
constexpr float kBarDepth = 5.8f;
// Around a bar in its hole: one that touched the sand all round would keep the physics busy.
constexpr float kHoleRoom = 0.15f;
constexpr Color kBarGreen = Color::Hex(0x4CC94F).Shaded(0.7f);

// From the node to just in front of the sand.
constexpr float kSignReach = 7.3f;
constexpr float kSignDepth = 6;
constexpr float kSignCorner = 1;
// As wide as the words' pictures, for the aspect of each.
constexpr Vec2 kScoopSign{20, 7};
constexpr Vec2 kWellSign{17, 7};
constexpr Vec2 kRegionalSign{18, 12};

void BuildHeavyButton(Node& node) {
  static const MeshPtr kEnd =
      Share(shapes::Cylinder(0.5f, kBarDepth).Placed({.euler = shapes::kFacingViewer}));
  static const MeshPtr kMiddle = Share(shapes::Box({1, 1, kBarDepth}));
  HeavyButtonScript& bar = node.Add<HeavyButtonScript>();
  AddLooseBody(bar, tags::kWood).SetMass(kMass);
  const MaterialPtr paint = Share(Material{.color = kBarGreen});
  bar.leftCylinder = &AddModel(node, "Left", kEnd, paint).node();
  bar.rightCylinder = &AddModel(node, "Right", kEnd, paint).node();
  bar.midCube = &AddModel(node, "Middle", kMiddle, paint).node();
  bar.leftCylinder->Add<CircleCollider>();
  bar.rightCylinder->Add<CircleCollider>();
  bar.midCube->Add<BoxCollider>();
  for (Node* part : node.children()) part->SetTag(node.tag());
}

// The main menu decides which of its buttons it offers.
bool IsOffered(int button) { return !MainView::instance || MainView::instance->IsOffered(button); }

void SetUpHeavyButton(const ObstacleSite& site) {
  if (!IsOffered(site.script.index)) return site.object.SetActive(false);
  const Obstacle& record = site.record;
  const float growth = std::max(kDesignAspect / Camera::main()->aspect(), 1.f);
  const float radius = growth * record.radius;
  SandTerrain& sand = GameManager::instance->sand();
  Vec2 place = record.pos;
  if (record.length > 0) {
    place.y += site.main_dy;
    const Vec2 half = growth * Direction(record.rotation) * record.length / 2.f;
    if (radius > 0) sand.CutRoundedLine(place - half, place + half, radius + kHoleRoom);
  } else {
    // A round button starts in its corner of the screen.
    if (MainView::instance) place = XY(MainView::instance->GetButtonPos(site.script.index));
    Log("setup heavy button at pos:({}, {})", place.x, place.y);
    if (place.x < kLeftmostButton || place.x > kRightmostButton) {
      site.script.rigidBody->SetSimulated(false);
      site.object.SetActive(false);
    }
    if (radius > 0) sand.CutRoundHoleAt(place, radius + kHoleRoom);
  }
  site.object.SetPosition2D(place);
  site.object.SetScale({growth, growth, 1});
}

void LeaveOutInRegion(const ObstacleSite& site) {
  if (!GameManager::IsChinaApp()) return;
  site.script.rigidBody->SetSimulated(false);
  site.object.SetActive(false);
}

// The menu draws a word of the title over it.
void AddSign(Node& node, LogoScript& script, Vec2 size, Color wood) {
  script.size = size;
  AddLooseBody(script, tags::kWood).SetMass(kMass);
  node.Add<BoxCollider>(size - 2 * kSignCorner).SetEdgeRadius(kSignCorner);
  const Mesh sign = shapes::Extrude(shapes::RoundedRectangle(size, kSignCorner), kSignDepth, 0.3f)
                        .Placed({.position = {0, 0, kSignDepth / 2 - kSignReach}});
  Tile(node.Add<MeshRenderer>(Share(sign), surfaces::Wood(wood)), Vec2(1 / surfaces::kTileSize));
}

}  // namespace

void RegisterMenuPieceTemplates() {
  RegisterObstacle(ObstacleType::HeavyButton, BuildHeavyButton, SetUpHeavyButton);
  // The regional edition's title, all of it, rides on the first word's sign, and the second
  // word's stays out of the level.
  RegisterObstacle(ObstacleType::Logo_scoop, [](Node& node) {
    if (GameManager::IsChinaApp()) {
      AddSign(node, node.Add<LogoChinaScript>(), kRegionalSign, surfaces::kWalnut);
    } else {
      AddSign(node, node.Add<LogoScoopScript>(), kScoopSign, surfaces::kWalnut);
    }
  });
  RegisterObstacle(
      ObstacleType::Logo_well,
      [](Node& node) { AddSign(node, node.Add<LogoWellScript>(), kWellSign, surfaces::kWalnut); },
      LeaveOutInRegion);
}

}  // namespace scoopwell
