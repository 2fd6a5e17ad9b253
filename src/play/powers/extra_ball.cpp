/*
 * Puts a further ball into a running level or takes one out, and in both cases tells the nets
 * last, so that their cloth is updated with the ball list as it then stands.
 */
#include "play/powers/extra_ball.h"

#include "core/game_manager.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "rewards/skins/skin.h"

namespace scoopwell {
namespace {

void TellNets() {
  for (BasketScript* cup : GameManager::instance->basketList) cup->UpdateClothWithCurrentBallList();
}

}  // namespace

BallScript* AddExtraBall(BallColor color, const Node& pickup) {
  GameManager& game = *GameManager::instance;
  const std::string templateName = "Balls/" + std::string(SkinName(PlayerData::skinID()));
  Node* object = game.AddLevelObject(templateName, pickup.position(), game.ballsParent);
  if (!object) return nullptr;
  object->SetName("Ball");

  BallScript* ball = object->Get<BallScript>();
  game.ballList.push_back(ball);
  const BallItem item{.ballColor = color, .startPos = XY(pickup.localPosition())};
  // The ball is in the list by now, so its index is the size less one: a fourth ball gets 3.
  ball->Setup(std::make_shared<BallItem>(item), static_cast<int>(game.ballList.size()) - 1);
  // Born in a replay, it has missed the pause, and would fall while a stroke is on show.
  if (game.physicsPaused) ball->Pause();
  TellNets();
  return ball;
}

void RemoveExtraBall(BallScript& ball) {
  GameManager& game = *GameManager::instance;
  // The cup has to let go while the ball still exists. Its node is destroyed only after both lists
  // have dropped it.
  ball.UndoBallInBasket(ball.isCaught());
  std::erase(game.ballList, &ball);
  std::erase(game.levelObjects, &ball.node());
  ball.node().Destroy();
  TellNets();
}

}  // namespace scoopwell
