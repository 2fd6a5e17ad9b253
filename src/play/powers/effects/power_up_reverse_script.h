// The ball falls upwards, at half its weight.
#pragma once

#include "play/powers/power_script.h"

namespace scoopwell {

class PowerUpReverseScript : public PowerScript {
 public:
  PowerUpReverseScript() : PowerScript(PowerType::Reverse) {}

  void StartPower(BallScript& ball, int steps) override;
  void StopPower() override;

 private:
  void Advance() override;
  void EndPower() override;
  void UndoPower() override { StopPower(); }

  float startGravity_ = 1;
};

}  // namespace scoopwell
