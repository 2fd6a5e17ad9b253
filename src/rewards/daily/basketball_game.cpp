/*
 * Places the mini-game's balls, replaces those that are lost and brings the game to its end.
 * SetupBasketBalls makes the first ones; later ones come through SpawnAnotherBasketBallIn, which
 * waits and then calls SpawnAnotherBasketball. That either renews the sand and spawns a ball or,
 * once the panel's clock has run out, schedules the end. New balls join the game manager's
 * ballList.
 */
#include "rewards/daily/basketball_game.h"

#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_terrain.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "play/cups/hoop_script.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Longer than this since the last touch, and the player has put the phone down.
constexpr float kLongestActiveStretch = 15;

GameManager& Game() { return *GameManager::instance; }
MinigamePanelScript& Panel() { return *GameView::instance->miniGamePanel; }

}  // namespace

BallScript* BasketballGame::PlaceBall(const std::shared_ptr<BallItem>& item) {
  GameManager& game = Game();
  Node* object =
      game.AddLevelObject("Balls/BasketBall", {item->startPos, kPlayDepth}, game.ballsParent.get());
  if (!object) return nullptr;
  object->SetName("Ball");
  auto* ball = object->Get<BallScript>();
  game.ballList.push_back(ball);
  return ball;
}

void BasketballGame::SetupBasketBalls() {
  const auto& items = Game().levelData->ballItems;
  for (int index = 0; index < std::ssize(items); ++index) {
    const std::shared_ptr<BallItem>& item = items[index];
    BallScript* ball = PlaceBall(item);
    // A ball that can't be placed is skipped, but the index still follows ballItems, so the balls
    // after it keep their numbers.
    if (!ball) continue;
    // Pink balls keep the size their designer gave them.
    if (item->ballColor != BallColor::Pink) item->radius = BallItem::kStandardRadius;
    // Cutting the hole and setting up the ball both use the item, so its radius must be settled
    // before either.
    LevelBuilder::CutStartHole(*item);
    ball->Setup(item, index);
  }
  // Waits until all balls are placed, since the cloth is updated with the whole list.
  for (BasketScript* basket : Game().basketList) {
    if (basket->cloth) basket->UpdateClothWithCurrentBallList();
  }
}

void BasketballGame::SpawnNewBasketball(const std::shared_ptr<BallItem>& ballItem) {
  BallScript* ball = PlaceBall(ballItem);
  if (!ball) return;
  ballItem->radius = BallItem::kStandardRadius;
  LevelBuilder::CutStartHole(*ballItem);
  // PlaceBall has already listed the new ball: with two balls there before, this passes 3.
  ball->Setup(ballItem, static_cast<int>(Game().ballList.size()));
  if (HoopScript* hoop = Game().obstacles().currentHoop.get()) hoop->UpdateClothWithBall(*ball);
}

void BasketballGame::SpawnAnotherBasketBallIn(ObstacleScript* sandObstacle, BallScript& ball,
                                              float delay) {
  StartRoutine(SpawnAnotherBasketBallCR(sandObstacle, ball.ballItem, delay));
  ball.respawned = true;
}

// The arguments are held by value because the coroutine outlives the call that started it.
Routine BasketballGame::SpawnAnotherBasketBallCR(Ref<ObstacleScript> sandObstacle,
                                                 std::shared_ptr<BallItem> ballItem, float delay) {
  co_await Seconds(delay);
  SpawnAnotherBasketball(sandObstacle.get(), ballItem, false);
}

void BasketballGame::SpawnAnotherBasketball(ObstacleScript* sandObstacle,
                                            const std::shared_ptr<BallItem>& ballItem,
                                            bool quicklyEnd) {
  // The player has left the game, or it has ended: there is nothing to play on.
  if (UIManager::state != GameState::gameView || !ballItem) return;
  // The clock is read when the replacement comes due: a ball lost half a second before time runs
  // out, with a delay of one second, leads to the end and not to a new ball.
  if (Panel().secsLeft <= 0) return MinigameCompleted(quicklyEnd ? 0 : kEndDelay);
  Game().sand().RespawnSandObstacle(sandObstacle);
  // Follows the respawn so that the holes are cut into the new sand.
  Game().obstacles().MakeHolesInSandForAllObstaclesAndBalls();
  SpawnNewBasketball(ballItem);
}

void BasketballGame::MinigameCompleted(float delay) {
  CallAfter(ending_, delay, Bind(this, &BasketballGame::MinigameCompletedNow));
}

void BasketballGame::MinigameCompletedNow() {
  GameManager& game = Game();
  // A game that the player left on its last seconds has no result to show.
  if (UIManager::state != GameState::gameView) return;
  const float activeTime = Time::Get().now() - game.lastActiveTime;
  // A longer stretch is dropped whole, not cut down: 12 seconds are added, 20 add nothing.
  if (activeTime < kLongestActiveStretch) {
    game.localDB->AddTimeSpent(PlayerData::level_id(), activeTime);
  }
  Panel().MinigameCompleted();
  game.isPlaying = false;
}

void BasketballGame::StopGame() {
  StopAllRoutines();
  // The pending end has its own handle and is stopped through it.
  ending_.Stop();
}

}  // namespace scoopwell
