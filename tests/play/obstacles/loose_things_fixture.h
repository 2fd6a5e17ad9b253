// Small levels for the obstacles that roll, float or are collected.
#pragma once

#include "core/layer_number.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_digger.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "support/level_fixture.h"

namespace scoopwell {

class LooseThingsFixture : public LevelFixture {
 protected:
  static constexpr Vec2 kCup{31, 4};

  // A board full of sand, with one ball; by default it lies out of the way.
  void PlayWith(const std::vector<Obstacle>& obstacles, Vec2 ballPosition = {32, 50}) {
    Play(LevelWith({{.startPos = ballPosition, .basketPos = kCup}}, obstacles));
  }

  template <typename Script = ObstacleScript>
  static Script& thing(int index = 0) {
    return *game().obstacles().Find(*game().levelData->obstacles.at(index))->node().Get<Script>();
  }
  static RigidBody& body(int index = 0) { return *thing(index).rigidBody; }

  static bool IsSand(Vec2 point) {
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Sand)) != nullptr;
  }
  // All at once, and with no undo step.
  static void Clear(Vec2 from, Vec2 to, float radius = 3) {
    game().sand().CutRoundedLine(from, to, radius);
  }

  // An undo returns to the last checkpoint: a stroke in a corner, each time a little further on.
  void Checkpoint() {
    const size_t before = game().digger().savedSand.size();
    Drive(fmt::format("dig {},3", 7 + strokes_++));
    ASSERT_EQ(game().digger().savedSand.size(), before + 1);
  }
  void Undo() {
    Checkpoint();
    game().digger().RestoreStateForUndo();
  }

  // False when it has not come true in that many seconds.
  template <typename Condition>
  bool Eventually(float seconds, Condition condition) {
    for (int frame = 0; frame < 60 * seconds && !condition(); ++frame) driver().RunFrames(1);
    return condition();
  }

 private:
  int strokes_ = 0;
};

}  // namespace scoopwell
