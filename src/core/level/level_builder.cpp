#include "core/level/level_builder.h"

#include <algorithm>

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/level_look.h"
#include "core/math/qb_random.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_digger.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "platform/base/memory.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/animator.h"
#include "play/ball/ball_script.h"
#include "play/board/board_frame_script.h"
#include "play/cups/basket_script.h"
#include "play/obstacles/balloons/balloon2_script.h"
#include "play/obstacles/balloons/balloon_script.h"
#include "rewards/daily/basketball_game.h"
#include "rewards/skins/skin.h"
#include "screens/game/game_view.h"
#include "screens/popups/popup_view.h"

namespace scoopwell {
namespace {

constexpr Vec2 kCupHoleOffset{0, 1};

struct SolverIterations {
  int velocity;
  int position;
};
// The menu's heavy buttons need a firm solver. Recorded solutions rely on the loose one.
constexpr SolverIterations kMenuSolver{20, 10};
constexpr SolverIterations kLevelSolver{2, 1};

GameManager& Game() { return *GameManager::instance; }

void CutCupHole(const BallItem& item) {
  if (!item.hasCup() || item.noBasketHole) return;
  Game().sand().CutRoundHoleAt(item.basketPos + kCupHoleOffset, GameGlobals::cupHoleRadius);
}

// The last obstacle becomes the first of the new balls.
void TurnPinkObstaclesIntoBalls(LevelData& level) {
  for (auto index = std::ssize(level.obstacles) - 1; index >= 0; --index) {
    const Obstacle& obstacle = *level.obstacles[index];
    if (obstacle.type != ObstacleType::PinkBall) continue;
    level.ballItems.push_back(std::make_shared<BallItem>(BallItem{
        .ballColor = BallColor::Pink, .startPos = obstacle.pos, .radius = obstacle.ballRadius()}));
    level.obstacles.erase(level.obstacles.begin() + index);
  }
}

// Each peg pins whatever already lies under it. Recorded solutions index this order.
void PutPegsLast(LevelData& level) {
  std::stable_partition(level.obstacles.begin(), level.obstacles.end(),
                        [](const auto& o) { return o->type != ObstacleType::Peg; });
}

Skin SkinInPlay() {
  const int chosen = AdminSettingsView::instance->skinIndex();
  return chosen > 0 ? static_cast<Skin>(chosen) : PlayerData::skinID();
}

// A template of the level, under a name of its own.
template <typename Script>
Script* Place(const std::string& templateName, std::string name, Node* parent, Vec2 position) {
  Node* object = Game().AddLevelObject(templateName, {position, kPlayDepth}, parent);
  if (!object) return nullptr;
  object->SetName(std::move(name));
  return object->Get<Script>();
}

}  // namespace

void LevelBuilder::CutStartHole(const BallItem& item) {
  const float padding = item.noHole ? kSnugHolePadding : GameGlobals::ballHoleRadiusPadding;
  Game().sand().CutRoundHoleAt(item.startPos, item.radius + padding);
}

void LevelBuilder::Build() { StartRoutine(building_, BuildLevel(Game().levelData->extraRows > 0)); }

Routine LevelBuilder::BuildLevel(bool frameDelay) {
  // The rasteriser's working memory of the frames before is handed back first, so that the new
  // board and its first frame do not come on top of it.
  memory::ReturnFreedNow();
  Prepare();
  ClearBoard();
  BuildSandAndBalls();
  if (frameDelay) co_await EndOfFrame();
  BuildObstacles();
  // A hint has paused the level by now, and these have not heard of it.
  if (frameDelay && Game().physicsPaused) Game().obstaclesParent->Broadcast(&PlayObject::Pause);
  Finish();
}

void LevelBuilder::Prepare() {
  GameManager& game = Game();
  LevelData& level = *game.levelData;
  SolutionControl& solutions = game.solutions();
  if (!solutions.isRecordingSolution && !solutions.isUndoingRecording) {
    solutions.LoadStoredSolution(game.level->id);
  }
  QBRandom::SetSeed(game.level->id);
  game.lastActiveTime = Time::Get().now();
  Time::Get().SetStep(level.halfTimeStep ? Time::kDefaultStep / 2 : Time::kDefaultStep);
  if (std::ssize(level.soilItems) != level.soilCellCount()) {
    level.soilItems.assign(level.soilCellCount(), true);
  }
  ApplyLevelLook(game);
  updateRequired = false;
  updateInfo.clear();
}

void LevelBuilder::BuildSandAndBalls() {
  GameManager& game = Game();
  LevelData& level = *game.levelData;
  game.sand().SetupSandPolys(level);
  BoardFrameScript::instance->ShowFrame(!level.hideFrame);
  hasLevel_ = true;

  game.totalBalls = game.ballsLeft = 0;
  BalloonScript::list.clear();
  Balloon2Script::list.clear();
  if (!GameGlobals::oldPinkBall) TurnPinkObstaclesIntoBalls(level);
  if (level.levelType == LevelType::basketball) {
    game.basketball().SetupBasketBalls();
  } else {
    SetupBallsAndCups();
  }
  if (!LevelEditor::IsEditing()) {
    CameraScript::instance->SetupScroll(level.extraRows > 0, game.GetLowestBallPos());
  }
}

void LevelBuilder::SetupBallsAndCups() {
  const auto& items = Game().levelData->ballItems;
  for (int index = 0; index < std::ssize(items); ++index) {
    BallScript* ball = SetupBall(items[index], index);
    if (ball && items[index]->hasCup()) SetupCup(*ball, *items[index], index);
  }
  for (BasketScript* cup : Game().basketList) cup->UpdateClothWithCurrentBallList();
}

BallScript* LevelBuilder::SetupBall(const std::shared_ptr<BallItem>& item, int index) {
  GameManager& game = Game();
  const std::string templateName = "Balls/" + std::string(SkinName(SkinInPlay()));
  auto* ball = Place<BallScript>(templateName, "Ball", game.ballsParent, item->startPos);
  if (!ball) return nullptr;
  game.ballList.push_back(ball);
  if (item->hasCup()) item->radius = BallItem::kStandardRadius;
  CutStartHole(*item);
  ball->Setup(item, index);
  return ball;
}

void LevelBuilder::SetupCup(BallScript& ball, const BallItem& item, int index) {
  GameManager& game = Game();
  // A kind of cup from a newer app must not leave its ball without one.
  const BasketType type =
      FromName<BasketType>(NameOf(item.basketType)).value_or(BasketType::Basket);
  auto* cup = Place<BasketScript>(NameOf(type), "Basket", game.basketsParent, item.basketPos);
  if (!cup) return;
  cup->Setup(ball, index);
  game.basketList.push_back(cup);
  ++game.totalBalls;
  ++game.ballsLeft;
  ball.basket = cup;
  CutCupHole(item);
  ball.rigidBody->SetContinuous(!game.levelData->discreteBalls);
}

void LevelBuilder::BuildObstacles() {
  LevelData& level = *Game().levelData;
  PutPegsLast(level);
  for (int index = 0; index < std::ssize(level.obstacles); ++index) {
    Game().obstacles().SetupObstacle(index, level.obstacles[index], kPlayDepth,
                                     ObstacleSetup::kHolePadding, /*main_dy=*/0);
  }
  // Once more, for an obstacle may have filled sand in.
  // A basketball has no cup, whatever its colour.
  const bool cups = level.levelType != LevelType::basketball;
  for (const auto& item : level.ballItems) {
    CutStartHole(*item);
    if (cups) CutCupHole(*item);
  }
}

void LevelBuilder::Finish() {
  GameManager& game = Game();
  Physics& physics = Physics::Get();
  physics.SetLayersCollide(LayerNumber::Ball, LayerNumber::Basket, false);
  const SolverIterations solver = game.isMainMenuLevel() ? kMenuSolver : kLevelSolver;
  physics.SetIterations(solver.velocity, solver.position);
  if (!game.isMainMenuLevel()) {
    CameraScript::instance->UpdateCameraAspect(game.levelData->zoomToFit);
  }
  if (updateRequired) {
    Log("level {} needs a newer app: {}", game.level->id, updateInfo);
    if (game.localDB->GetAppConfigInt("obstacle_version_check", 1) == 1) AskForUpdate();
  }
  game.digger().blocked = false;
  if (game.solutions().autoPlayIsRunning) game.solutions().StartAutolplay();
  // The board that this one replaces is gone by the end of the frame.
  memory::ReturnFreedAfterFrame();
}

// The reason goes after the text, translated or not, so that a player's report names the kind.
void LevelBuilder::AskForUpdate() {
  const std::string text =
      LocalizationManager::GetLocalizedValue(
          "NeedUpdate",
          "You need a newer version to play these levels. Please update the app in App Store.") +
      " " + updateInfo;
  PopupView::instance->Setup("", text, "OK", {}, Bind(&Game(), &GameManager::UpdateButtonTapped));
}

void LevelBuilder::CleanupLevel() {
  building_.Stop();
  ClearBoard();
}

void LevelBuilder::ClearBoard() {
  GameManager& game = Game();
  game.sand().CleanUpSoil();
  game.EndOnboardingTutorial();
  if (LevelEditor::IsOn()) LevelEditor::instance->CleanUpLevelHandles();
  if (std::exchange(hasLevel_, false)) {
    DestroyLevelObjects();
    game.solutions().CleanUp();
    GameView::instance->restartButtonAnim->Play("Idle");
  }
  // After the objects: a basketball that leaves the hoop's sand as it goes asks for another to
  // follow it, which would turn up on the next board.
  game.basketball().StopGame();
}

// The lists are taken first, for a dying object may look at them.
void LevelBuilder::DestroyLevelObjects() {
  GameManager& game = Game();
  const bool keepBalls = game.keepBallsInCreativeLevel;
  if (!keepBalls) {
    for (const Ref<BallScript>& ball : std::exchange(game.ballList, {})) {
      if (ball) ball->node().Destroy();
    }
  }
  game.basketList.clear();
  for (const Ref<Node>& object : std::exchange(game.levelObjects, {})) {
    if (object && !(keepBalls && object->Get<BallScript>())) object->Destroy();
  }
}

}  // namespace scoopwell
