#include "drive/board.h"

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "drive/arguments.h"
#include "drive/driver.h"
#include "platform/base/device.h"
#include "platform/render/camera.h"

namespace scoopwell {
namespace {

constexpr float kStridePerFrame = 0.5f;

// In the pixels that touches are reported in, through the camera as it stands now.
Vec2 PixelOf(Vec2 board) { return XY(CameraScript::instance->cam->WorldToScreen({board, 0})); }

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
  // A finger led past the edge of the glass stays on the edge, where the screen still feels it.
  const auto touch = [&](TouchPhase phase) {
    driver.Touch(phase, glm::clamp(PixelOf(finger), Vec2(0), Device::Get().screenSize));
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
