/*
 * Works out a bomb's push and its delay from the distance to the target, then waits out that delay
 * and gives the push as a single impulse.
 */
#include "play/common/blast.h"

#include <algorithm>

#include "core/game_globals.h"
#include "platform/physics/rigid_body.h"

namespace scoopwell {
namespace {

// The bomb's force acts for this long, whatever the level's step.
constexpr float kBlastSeconds = 0.02f;

}  // namespace

Blast Blast::At(Vec2 target, Vec2 center, float radius, float effectRadius, float nearest) {
  // With radius 1, effectRadius 15 and nearest 4, a target 2 away counts as 4 away, which leaves a
  // factor of 11. From 15 on the factor is 0.
  const float distance =
      std::max(std::min(glm::distance(center, target), effectRadius), nearest * radius);
  const float strength =
      (effectRadius - distance) * GameGlobals::bombForce * radius * kBlastSeconds;
  return {strength, strength * Normalized(target - center),
          distance / GameGlobals::bombBlastWaveSpeed};
}

Blast Blast::OnLever(Vec2 pivot, Vec2 center, float radius) {
  constexpr float kLeverFarthest = 20;
  return At(pivot, center, radius, kLeverFarthest * radius, kLeverNearest);
}

Routine BlastArrival_CR(float delay) {
  co_await Seconds(delay);
  co_await NextStep();
}

Routine BlastWave_CR(Ref<RigidBody> body, Blast blast) {
  co_await BlastArrival_CR(blast.delay);
  // The body may have gone during the wait, so it is checked only now.
  if (body) body->AddImpulse(blast.force);
}

}  // namespace scoopwell
