// The whole game with a level of the test's own making on the board.
#pragma once

#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "support/game_fixture.h"

namespace scoopwell {

class LevelFixture : public GameFixture {
 protected:
  // A board full of sand with these balls and obstacles.
  static LevelData LevelWith(const std::vector<BallItem>& balls,
                             const std::vector<Obstacle>& obstacles = {});

  // Stores it as an unpublished level, switches to it and runs one frame.
  void Play(const LevelData& level);

  static GameManager& game() { return *GameManager::instance; }
  static BallScript& ball(int index = 0) { return *game().ballList.at(index); }
  static BasketScript& cup(int index = 0) { return *game().basketList.at(index); }
};

}  // namespace scoopwell
