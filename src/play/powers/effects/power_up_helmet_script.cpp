#include "play/powers/effects/power_up_helmet_script.h"

#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"

namespace scoopwell {

void PowerUpHelmetScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  ball.helmetOn = true;
}

void PowerUpHelmetScript::RemovePower() {
  ball().helmetOn = false;
  // It may have dozed off on spikes.
  ball().rigidBody->WakeUp();
  PowerScript::RemovePower();
}

}  // namespace scoopwell
