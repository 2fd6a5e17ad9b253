// Levels for machines: open air unless a test asks for sand, and balls that need no cup.
#pragma once

#include <algorithm>

#include "core/level/play_events.h"
#include "core/math/qb_math.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_terrain.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "support/level_fixture.h"

namespace scoopwell {

class MachineFixture : public LevelFixture {
 protected:
  using enum ObstacleType;

  // Each row of sand is 6 units high, from the bottom up.
  void Start(const std::vector<Obstacle>& obstacles, const std::vector<Vec2>& balls = {},
             int sandRows = 0) {
    std::vector<BallItem> items;
    for (const Vec2& at : balls) items.push_back({.ballColor = BallColor::Pink, .startPos = at});
    LevelData level = LevelWith(items, obstacles);
    std::fill(level.soilItems.begin() + 5 * sandRows, level.soilItems.end(), false);
    Play(level);
  }

  void Wait(float seconds) { Drive("wait " + std::to_string(seconds)); }

  // The greatest value that `measure` has in any frame of that time.
  template <typename Measure>
  float Peak(float seconds, Measure measure) {
    float peak = measure();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Wait(0.01f);
      peak = std::max(peak, measure());
    }
    return peak;
  }

  static ObstacleScript& obstacle(int index = 0) {
    return *game().obstacles().Find(*game().levelData->obstacles.at(index));
  }
  static RigidBody& body(int index = 0) { return *obstacle(index).rigidBody; }
  // From -180 to 180.
  static float tilt(int index = 0) { return QBMath::FixAngle(body(index).rotation()); }
  static Vec2 ballPos(int index = 0) { return ball(index).rigidBody->position(); }
};

}  // namespace scoopwell
