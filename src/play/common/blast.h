// What a bomb does to one object: a push away from it, which takes time to arrive.
#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace scoopwell {

class RigidBody;

struct Blast {
  // How far a bomb of size 1 is felt, and the size of the bomb that a ball can carry.
  static constexpr float kReach = 15;
  static constexpr float kBallBombSize = 0.8f;
  // In bomb radii: closer than this, a blast is no stronger and no sooner.
  static constexpr float kUsualNearest = 4;
  static constexpr float kBallNearest = 5.4f;
  static constexpr float kLeverNearest = 6;

  // `radius` is the bomb's size, 1 for an ordinary one; at `effectRadius` nothing is left.
  static Blast At(Vec2 target, Vec2 center, float radius, float effectRadius,
                  float nearest = kUsualNearest);
  // On something long that turns about `pivot`, which feels a bomb from further off.
  static Blast OnLever(Vec2 pivot, Vec2 center, float radius);

  bool reaches() const { return strength > 0; }

  float strength = 0;
  Vec2 force;  // An impulse. Zero at the very centre, which has no direction.
  float delay = 0;
};

// `co_await` it: over when the wave is there and a physics step has just ended.
Routine BlastArrival_CR(float delay);
// Gives the body the blast's impulse when it arrives.
Routine BlastWave_CR(Ref<RigidBody> body, Blast blast);

}  // namespace scoopwell
