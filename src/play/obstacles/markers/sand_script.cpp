/*
 * Keeps the list of live balls inside the area and asks for a successor when one leaves. Both
 * trigger events pass through the same filter, so other objects and dead balls change nothing.
 */
#include "play/obstacles/markers/sand_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "rewards/daily/basketball_game.h"

namespace scoopwell {
namespace {

// Gives null unless the collider's own node is on the ball layer and carries a live ball script.
BallScript* BallOf(Collider& other) {
  if (other.node().layer() != LayerNumber::Ball) return nullptr;
  BallScript* ball = other.node().Get<BallScript>();
  // A ball that goes with the board leaves the area too, and wants no successor.
  return ball && ball->alive() ? ball : nullptr;
}

}  // namespace

void SandScript::OnTriggerBegin(Collider& other) {
  BallScript* ball = BallOf(other);
  if (!ball) return;
  Log("{} entered by {}", node().name(), other.node().name());
  ballList.push_back(ball);
}

void SandScript::OnTriggerEnd(Collider& other) {
  BallScript* ball = BallOf(other);
  if (!ball) return;
  Log("{} left by {}", node().name(), other.node().name());
  // A ball already marked as respawned still leaves the list below, but brings no further ball.
  if (!ball->respawned) {
    GameManager::instance->basketball().SpawnAnotherBasketBallIn(
        node().Get<ObstacleScript>(), *ball, BasketballGame::kRespawnDelay);
  }
  // Compares by identity and removes whatever entries the ball has.
  std::erase_if(ballList, [ball](const Ref<BallScript>& in) { return in.get() == ball; });
}

}  // namespace scoopwell
