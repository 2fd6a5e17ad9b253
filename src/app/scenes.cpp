/*
 * Holds the builders that fill a scene's top node, and registers them along with the templates for
 * the board's pieces. StartGame calls the registration before it loads the first scene. The game
 * scene is built in two stages: the play side and the worlds at once, the canvas with the screens
 * only when the scene reports that it has loaded.
 */
#include "app/scenes.h"

#include "app/play_scene.h"
#include "core/qb_tune.h"
#include "platform/scene/scene.h"
#include "play/templates/balloons.h"
#include "play/templates/balls.h"
#include "play/templates/board.h"
#include "play/templates/bombs.h"
#include "play/templates/cups.h"
#include "play/templates/fire.h"
#include "play/templates/liquids.h"
#include "play/templates/machines.h"
#include "play/templates/markers.h"
#include "play/templates/menu_pieces.h"
#include "play/templates/pickups.h"
#include "play/templates/powers.h"
#include "play/templates/special_balls.h"
#include "play/templates/stonework.h"
#include "play/templates/walls.h"
#include "play/templates/woodwork.h"
#include "rewards/ladder/ladder_world_look.h"
#include "rewards/scratch/scratch_layout.h"
#include "screens/layouts/game_canvas.h"
#include "screens/layouts/loading_layout.h"
#include "screens/layouts/picker_layouts.h"
#include "screens/world/templates/stage_world.h"

namespace scoopwell {
namespace {

void BuildLoadingScene(Node& top) {
  top.AddChild("QBTune").Add<QBTune>();
  BuildLoadingScreen(top.AddChild("Loading"));
}

// The play side goes first because its game manager loads the player's state and the database,
// which the screens read when they are created. Nothing that runs during this function can find
// the "Canvas" node yet.
void BuildGameScene(Node& top) {
  BuildPlayScene(top);
  top.AddChild("StageWorld", BuildStageWorld);
  top.AddChild("LadderWorld", BuildLadderWorld);
  // The layouts ask for texts in the player's language, so they wait until the databases are open.
  Scene::Get().loaded.Subscribe(&top, [&top] { top.AddChild("Canvas", BuildGameCanvas); });
}

void BuildLevelPickerScene(Node& top) { BuildLevelPickerScreen(top.AddChild("LevelPicker")); }

}  // namespace

void RegisterScenesAndTemplates() {
  // The order of these three matches kLoadingScene, kGameScene and kLevelPickerScene, which are 0,
  // 1 and 2. Keep the two in step when a scene is added.
  Scene::Get().Register("Loading", BuildLoadingScene);
  Scene::Get().Register("Game", BuildGameScene);
  Scene::Get().Register("LevelPicker", BuildLevelPickerScene);
  RegisterBoardTemplates();
  RegisterWallTemplates();
  RegisterWoodworkTemplates();
  RegisterStoneworkTemplates();
  RegisterMarkerTemplates();
  RegisterMenuPieceTemplates();
  RegisterBallTemplates();
  RegisterCupTemplates();
  RegisterMachineTemplates();
  RegisterHingedTemplates();
  RegisterAirTemplates();
  RegisterLiquidTemplates();
  RegisterBombTemplates();
  RegisterBalloonTemplates();
  RegisterSpecialBallTemplates();
  RegisterFireTemplates();
  RegisterPickupTemplates();
  RegisterPowerTemplates();
  RegisterScratchPrizeTemplates();
}

}  // namespace scoopwell
