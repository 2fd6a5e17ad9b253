#include "core/solution/solution_playback.h"

#include "core/game_manager.h"
#include "core/solution/solution.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

GameManager& Game() { return *GameManager::instance; }

BallScript* BallAt(int index) {
  for (BallScript* ball : Game().ballList) {
    if (ball && ball->index == index) return ball;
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
    default:
      break;
  }
}

}  // namespace

void PlaybackFrame(const SolutionPlaybackFrame& frame) {
  // A copy: a catch can end the level, and with it the solution that holds the frame.
  for (const SolutionPlayback& entry : std::vector(frame.pList)) Play(entry);
}

}  // namespace scoopwell
