// The game manager's part in the basketball mini-game: its balls, their replacements when they
// leave the sand area, and the end of a game. Part of the game manager.
//
// The clock and the score are the in-level screen's `MinigamePanelScript`; the sand area reports
// a ball leaving it through its `SandScript`.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;
class ObstacleScript;
struct BallItem;

class BasketballGame : public Component {
 public:
  // A ball that has left the sand area is replaced after this many seconds.
  static constexpr float kRespawnDelay = 1;
  // The game ends this many seconds after the first replacement that came due too late.
  static constexpr float kEndDelay = 2;

  // In place of the usual balls and cups of a level.
  void SetupBasketBalls();
  // Each ball asks for one replacement at most.
  void SpawnAnotherBasketBallIn(ObstacleScript* sandObstacle, BallScript& ball, float delay);
  void SpawnAnotherBasketball(ObstacleScript* sandObstacle,
                              const std::shared_ptr<BallItem>& ballItem, bool quicklyEnd);
  void SpawnNewBasketball(const std::shared_ptr<BallItem>& ballItem);
  // Replaces an end that is already on its way.
  void MinigameCompleted(float delay);
  void MinigameCompletedNow();
  // When the board is cleared: no replacement and no end is left to come.
  void StopGame();

 private:
  Routine SpawnAnotherBasketBallCR(Ref<ObstacleScript> sandObstacle,
                                   std::shared_ptr<BallItem> ballItem, float delay);
  BallScript* PlaceBall(const std::shared_ptr<BallItem>& item);

  RoutineHandle ending_;
};

}  // namespace scoopwell
