// The chest, or the basket, that holds a level's reward and stands on its button.
#pragma once

#include "screens/world/world_control.h"

namespace scoopwell {

class Animator;
class LevelPickerButtonScript;
class ParticleEmitter;

class ChestScript : public WorldControl {
 public:
  void Open();
  void Close();
  // Stands still, for the ball to land in front of it.
  void Stop();
  void Hide();
  void HideNow();
  void Jump();
  void Party();

  LevelPickerButtonScript* level = nullptr;
  bool opened = false;
  // A locked chest only shakes when it is tapped.
  bool locked = true;
  Animator* animator = nullptr;
  ParticleEmitter* party = nullptr;

 private:
  void Tapped() override;
};

}  // namespace scoopwell
