#include "app/play_scene.h"

#include "core/camera/camera_script.h"
#include "core/camera/optimize_fps.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/prefab_manager.h"
#include "core/solution/solution_script.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/localization_manager.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/canvas.h"
#include "play/common/collision_layers.h"
#include "play/templates/board.h"
#include "play/templates/board_effects.h"
#include "play/templates/liquids.h"
#include "play/templates/solution_arrow.h"
#include "rewards/notifications/qb_notification_manager.h"

namespace scoopwell {
namespace {

// Narrow enough that a ball at the top of the board still sits in the middle of its hole, and wide
// enough to show the walls of a channel. With the tilt, a standard board shows from y = -7, which
// leaves the controls room below the frame, up to at least y = 54.
constexpr float kFieldOfView = 45;
constexpr float kCameraTilt = -0.28f;

constexpr int kAboveEveryScreen = 1000;

void BuildPlayCamera(Node& node) {
  node.SetPosition({kBoardCenterX, 0, 0});
  Camera& camera = node.Add<Camera>();
  camera.isMain = true;
  camera.layerMask = ~MaskOf(LayerNumber::Hidden);
  camera.fieldOfView = kFieldOfView;
  node.Add<CameraScript>().tilt = kCameraTilt;
  node.AddChild("Backdrop", BuildBackdrop);
  node.AddChild("Spotlight", BuildSpotlight);
  node.AddChild("LevelParty", BuildLevelParty);
}

// The camera is in here too, so that a screen which switches the board off pays nothing for it.
void BuildGameLevel(Node& level) {
  level.AddChild("BoardFrame", BuildBoardFrame).AddChild("Main Camera", BuildPlayCamera);
  level.AddChild("Directional Light", BuildDirectionalLight);
  level.AddChild("Soil", BuildSoil);
  level.AddChild("Obstacles");
  level.AddChild("Liquids", BuildLiquids);
  level.AddChild("Balls");
  level.AddChild("Baskets");
  level.AddChild("Marker", BuildRecordingMarker);
  level.AddChild("SolutionArrow", BuildSolutionArrow);
}

void AddFrameRateKeeper(Node& top, const Node& level) {
  Node& node = top.AddChild("OptimizeFPS");
  node.Add<Canvas>(kAboveEveryScreen);
  OptimizeFPS& keeper = node.Add<OptimizeFPS>();
  keeper.spotlight = level.Find("BoardFrame/Main Camera/Spotlight");
  keeper.sun = level.Find("Directional Light")->Get<Light>();
}

void AddGameManager(Node& top, Node& level) {
  Node& node = top.AddChild("GameManager");
  GameManager& game = node.Add<GameManager>();
  game.gameLevel = level;
  game.soilParent = level.Find("Soil");
  game.obstaclesParent = level.Find("Obstacles");
  game.ballsParent = level.Find("Balls");
  game.basketsParent = level.Find("Baskets");
  game.marker = level.Find("Marker");
  game.solutionArrow = level.Find("SolutionArrow")->Get<SolutionScript>();
  game.gameLight = level.Find("Directional Light")->Get<Light>();
  game.levelParty = level.Find("BoardFrame/Main Camera/LevelParty")->Get<ParticleEmitter>();
  game.wallMaterial = Share(Material{.gloss = 0.3f});
  game.musicSource = node.Add<AudioSource>(
      AudioSource::Setup{.clip = "Music", .loop = true, .group = AudioGroup::Music});
}

}  // namespace

// The game manager comes late, because its start shows the first screen.
void BuildPlayScene(Node& top) {
  SetupCollisionLayers(Physics::Get());
  top.AddChild("PrefabManager").Add<PrefabManager>();
  top.AddChild("LevelEditor").Add<LevelEditor>();
  top.AddChild("LevelEditorMenu").Add<LevelEditorMenu>();
  top.AddChild("AdminSettings").Add<AdminSettingsView>();
  top.AddChild("LocalizationManager").Add<LocalizationManager>();
  Node& level = top.AddChild("GameLevel", BuildGameLevel);
  AddFrameRateKeeper(top, level);
  AddGameManager(top, level);
  top.AddChild("QBAnalyticsManager").Add<QBAnalyticsManager>();
  top.AddChild("QBNotificationManager").Add<QBNotificationManager>();
}

}  // namespace scoopwell
