/*
 * Replays one recorded frame by applying its entries to the live objects of the level, in their
 * recorded order. `Play` goes by the entry's action: a pose is broadcast to the obstacles and
 * balls, while an event goes to the one object that its index names. A lookup that finds no target
 * gives null, and the event is then skipped silently.
 */
#include "core/solution/solution_playback.h"

#include "core/game_manager.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/solution/solution.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/balloons/balloon2_script.h"
#include "play/obstacles/balls/pink_ball_script.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/machines/bumper_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/powers/power_up_script.h"

namespace scoopwell {
namespace {

GameManager& Game() { return *GameManager::instance; }

// Goes by the ball's own index, not its place in the list, and passes over null entries.
BallScript* BallAt(int index) {
  for (BallScript* ball : Game().ballList) {
    if (ball && ball->index == index) return ball;
  }
  return nullptr;
}

// The `Script` of the obstacle with that index.
template <typename Script>
Script* ObstacleAt(int index) {
  const auto& records = Game().levelData->obstacles;
  // The index comes from a recording, so it is checked against the level's records before use.
  if (index < 0 || index >= std::ssize(records)) return nullptr;
  const ObstacleScript* obstacle = Game().obstacles().Find(*records[index]);
  return obstacle ? obstacle->node().Get<Script>() : nullptr;
}

// Anything but a ball is looked up as an obstacle, and the first of the three scripts found on it
// decides which explosion runs.
void Explode(const SolutionPlayback& entry) {
  if (entry.item == PlaybackItem::ball) {
    if (BallScript* ball = BallAt(entry.i)) ball->Explode();
  } else if (auto* bomb = ObstacleAt<BombScript>(entry.i)) {
    bomb->ExplodeNow();
  } else if (auto* balloon = ObstacleAt<Balloon2Script>(entry.i)) {
    balloon->ExplodeNow();
  } else if (auto* pinkBall = ObstacleAt<PinkBallScript>(entry.i)) {
    pinkBall->ExplodeNow();
  }
}

void GivePower(const SolutionPlayback& entry) {
  auto* pickup = ObstacleAt<PowerUpScript>(entry.i);
  // The angle field carries the ball's index: a stored 200 comes back as 2 degrees and names ball
  // 2.
  BallScript* ball = BallAt(RoundToInt(entry.ToEulerAngle().z));
  if (pickup && ball) pickup->PowerUpNow(*ball);
}

// Balls and cups hold their own pointer to the script, while an obstacle's is looked up on its
// node. The result may be null, so callers test it.
FlamableScript* GetFlamable(const SolutionPlayback& entry) {
  if (entry.item == PlaybackItem::obstacle) return ObstacleAt<FlamableScript>(entry.i);
  if (entry.item == PlaybackItem::ball) {
    if (const BallScript* ball = BallAt(entry.i)) return ball->flamableScript;
  } else if (entry.item == PlaybackItem::basket) {
    for (const BasketScript* cup : Game().basketList) {
      if (cup && cup->index == entry.i) return cup->flamableScript;
    }
  }
  return nullptr;
}

void Play(const SolutionPlayback& entry) {
  switch (entry.action) {
    case PlaybackAction::Default:
      Game().obstaclesParent->Broadcast(&PlayObject::Playback, entry);
      Game().ballsParent->Broadcast(&PlayObject::Playback, entry);
      break;
    case PlaybackAction::EnterBasket:
      if (BallScript* ball = BallAt(entry.i)) ball->CheckBallInBasket();
      break;
    case PlaybackAction::Explode:
      Explode(entry);
      break;
    case PlaybackAction::Bump:
      if (auto* bumper = ObstacleAt<BumperScript>(entry.i)) bumper->BumpNow();
      break;
    case PlaybackAction::PowerUp:
      GivePower(entry);
      break;
    case PlaybackAction::FireOn:
      if (FlamableScript* flamable = GetFlamable(entry)) flamable->FireOn();
      break;
    case PlaybackAction::FireOff:
      if (FlamableScript* flamable = GetFlamable(entry)) flamable->FireOff();
      break;
    case PlaybackAction::FireDone:
      if (FlamableScript* flamable = GetFlamable(entry)) flamable->FireDone();
      break;
    default:
      break;
  }
}

}  // namespace

// Each event looks up its target anew, so no pointer is carried over from an entry that may have
// changed the level.
void PlaybackFrame(const SolutionPlaybackFrame& frame) {
  // A copy: a catch can end the level, and with it the solution that holds the frame.
  for (const SolutionPlayback& entry : std::vector(frame.pList)) Play(entry);
}

}  // namespace scoopwell
