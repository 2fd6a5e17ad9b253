// What is seen and heard where the sand is dug: falling lumps, a spray of grains and a rustle that
// fades when the digging stops. Its node follows the cuts. Part of the game scene.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class ParticleEmitter;

class DigEffects : public Component {
 public:
  DigEffects(AudioSource& sandLoopSource, ParticleEmitter& spray)
      : sandLoopSource_(sandLoopSource), spray_(spray) {}

  // Whether the graphics quality leaves room for the effects.
  static bool Affordable();

  // Drops lumps within `radius` of `position`, as children of `debrisParent`. False when `amount`
  // is below 1 or the administrator has turned the gravel off.
  bool Show(Vec2 position, int amount, float radius, Node& debrisParent);
  // Takes the grains out of the air.
  void Clear();

 private:
  Routine SandLoop();

  AudioSource& sandLoopSource_;
  ParticleEmitter& spray_;
  RoutineHandle sandLoop_;
};

}  // namespace scoopwell
