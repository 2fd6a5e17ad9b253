#include "drive/board.h"

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "drive/arguments.h"
#include "drive/driver.h"
#include "platform/render/camera.h"

namespace scoopwell {
namespace {

constexpr float kStridePerFrame = 0.5f;

}  // namespace

GameManager& RunningGame() {
  if (!GameManager::instance) Fail("the game scene is not running");
  return *GameManager::instance;
}

GameManager& GameWithLevel() {
  if (!RunningGame().builder().hasLevel()) Fail("there is no level on the board");
  return RunningGame();
}

void Stroke(Driver& driver, const std::vector<Vec2>& path) {
  GameWithLevel();
  Vec2 finger = path.front();
  const auto touch = [&](TouchPhase phase) {
    driver.Touch(phase, XY(CameraScript::instance->cam->WorldToScreen({finger, 0})));
  };
  touch(TouchPhase::Began);
  for (Vec2 goal : path) {
    while (finger != goal) {
      const bool arrives = glm::distance(finger, goal) <= kStridePerFrame;
      finger = arrives ? goal : finger + Normalized(goal - finger) * kStridePerFrame;
      touch(TouchPhase::Moved);
    }
  }
  touch(TouchPhase::Ended);
}

}  // namespace scoopwell
