// The gate at the entrance of a stage section.
#pragma once

#include "screens/world/step_trail.h"
#include "screens/world/world_control.h"

namespace scoopwell {

class Animator;
class NewStageScript;
class ParticleEmitter;

class GateScript : public WorldControl {
 public:
  void UnlockNow() { Unlock(false); }
  // Animated, the path first grows up to the gate.
  void Unlock(bool animated);
  void Lock();
  void Party();

  void MouseDown() override;

  bool opened = false;
  // The side to which it shook last.
  bool mirror = false;
  NewStageScript* stageScript = nullptr;
  // From the last level of the section below, which owns them.
  StepTrail steps;
  Animator* animator = nullptr;
  ParticleEmitter* partyL = nullptr;
  ParticleEmitter* partyR = nullptr;
  ParticleEmitter* partyLock = nullptr;

 private:
  Routine Unlock_CR();
  void SetOpened(bool now);

  RoutineHandle unlocking_;
};

}  // namespace scoopwell
