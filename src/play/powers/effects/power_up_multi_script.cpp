/*
 * Pops the ball's look from half size to full size with a bounce, over half a second on the step
 * clock.
 */
#include "play/powers/effects/power_up_multi_script.h"

#include "core/math/qb_lerp.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

constexpr float kSizeAtBirth = 0.5f;
constexpr float kGrowingTime = 0.5f;

}  // namespace

void PowerUpMultiScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  StartRoutine(Scale_CR());
}

Routine PowerUpMultiScript::Scale_CR() {
  Node& look = *ball().innerRotateObject;
  co_await Animate(
      kGrowingTime,
      [&](float t) { look.SetScale(QBLerp::EaseOutBounce(kSizeAtBirth, 1, t, kGrowingTime)); },
      Clock::Step);
  // Leaves the size at exactly 1, whatever time the last animated call was given.
  look.SetScale(1);
}

}  // namespace scoopwell
