// An extra ball pops up to its full size. This effect is on no ball's list.
#pragma once

#include "play/powers/power_script.h"

namespace scoopwell {

class PowerUpMultiScript : public PowerScript {
 public:
  PowerUpMultiScript() : PowerScript(PowerType::Multi) {}

  void StartPower(BallScript& ball, int steps) override;

 private:
  Routine Scale_CR();
};

}  // namespace scoopwell
