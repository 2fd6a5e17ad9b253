/*
 * Eases the ball's gravity from its present scale to an upward pull during the first 25 steps,
 * then leaves it alone until the power ends, stops or is undone.
 */
#include "play/powers/effects/power_up_reverse_script.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

constexpr float kReversedGravity = -0.5f;
constexpr int kTurningSteps = 25;

}  // namespace

void PowerUpReverseScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  startGravity_ = ball.rigidBody->gravityScale();
}

void PowerUpReverseScript::Advance() {
  if (GameManager::instance->physicsPaused || state() != PowerUpState::Active) return;
  if (frameCounter() >= kTurningSteps) return;
  // From a scale of 1 it passes 0.25 midway, where the ball still falls, but slowly.
  ball().rigidBody->SetGravityScale(
      QBLerp::EaseInOutCubic(startGravity_, kReversedGravity, frameCounter(), kTurningSteps));
}

void PowerUpReverseScript::EndPower() {
  // Gravity goes back to 1, not to `startGravity_`, which serves only the easing.
  ball().rigidBody->SetGravityScale(1);
  PowerScript::EndPower();
}

void PowerUpReverseScript::StopPower() {
  ball().rigidBody->SetGravityScale(1);
  PowerScript::StopPower();
}

}  // namespace scoopwell
