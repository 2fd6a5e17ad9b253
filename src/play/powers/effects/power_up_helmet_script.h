// Neither spikes nor fire can harm the ball.
#pragma once

#include "play/powers/power_script.h"

namespace scoopwell {

class PowerUpHelmetScript : public PowerScript {
 public:
  PowerUpHelmetScript() : PowerScript(PowerType::Helmet) {}

  void StartPower(BallScript& ball, int steps) override;

 private:
  void EndPower() override { StopPower(); }
  void UndoPower() override { StopPower(); }
  void RemovePower() override;
};

}  // namespace scoopwell
