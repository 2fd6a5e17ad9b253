// The ball that stands on the button of the player's current level. Tapping it starts that level.
#pragma once

#include "screens/world/world_control.h"

namespace scoopwell {

class Animator;

class ProgressBallScript : public WorldControl {
 public:
  void Jump();
  void Land();

  Animator* animator = nullptr;

 private:
  void Tapped() override;
};

}  // namespace scoopwell
