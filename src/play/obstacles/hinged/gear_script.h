// Turns the gear that shows an obstacle's motor, at the motor's power and in its direction.
#pragma once

#include "core/model/obstacle.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class GearScript : public Component {
 public:
  explicit GearScript(const ObstacleScript& obstacleScript) : obstacleScript_(obstacleScript) {}

  void OnLateFrame() override {
    angle_ += obstacleScript_.obstacle->time * Time::Get().delta() * kSpeed;
    node().SetAngle(angle_);
  }

 private:
  // Degrees a second, at full power.
  static constexpr float kSpeed = -250;

  const ObstacleScript& obstacleScript_;
  float angle_ = 0;
};

}  // namespace scoopwell
