// A green ball with a pickup buried under it and its cup far below; a yellow ball keeps the level
// from ending.
#pragma once

#include "core/obstacles/obstacle_setup.h"
#include "platform/scene/node.h"
#include "play/ball/ball_fixture.h"
#include "play/obstacles/obstacle_script.h"
#include "play/powers/power_container_script.h"
#include "play/powers/power_script.h"
#include "play/powers/power_up_script.h"

namespace scoopwell {

class PowerFixture : public BallFixture {
 protected:
  static constexpr Vec2 kPickup{14, 36};

  static Obstacle Pickup(PowerType type, Vec2 pos = kPickup, BallColor color = BallColor::Blue) {
    return {.type = ObstacleType::PowerUp,
            .pos = pos,
            .colorIndex = static_cast<int>(color),
            .power = static_cast<int>(type)};
  }

  void PlayWith(const std::vector<Obstacle>& obstacles) {
    LevelData level = TwoBalls();
    level.obstacles = LevelWith({}, obstacles).obstacles;
    Play(level);
    Drive("wait 0.5");
  }

  static PowerUpScript& pickup(int index = 0) {
    const Obstacle& record = *game().levelData->obstacles.at(index);
    return *game().obstacles().Find(record)->node().Get<PowerUpScript>();
  }
  static PowerScript* power(PowerType type) { return ball().powerContainer->Find(type); }
  static Vec2 Where() { return ball().rigidBody->position(); }

  // Returns in the frame in which the ball takes it.
  void DigToPickup() {
    Drive("dig 14,37 14,43");
    for (int frame = 0; frame < 120 && !pickup().taken(); ++frame) driver().RunFrames(1);
    ASSERT_TRUE(pickup().taken());
  }
};

}  // namespace scoopwell
