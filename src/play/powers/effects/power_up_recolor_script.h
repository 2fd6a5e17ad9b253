// The ball takes another colour, and keeps it when the power has run out. Colours are `BallColor`
// numbers.
#pragma once

#include "play/powers/power_script.h"

namespace scoopwell {

class PowerUpRecolorScript : public PowerScript {
 public:
  PowerUpRecolorScript() : PowerScript(PowerType::ReColor) {}

  using PowerScript::StartPower;
  void StartPower(BallScript& ball, int colorIndex, int steps);
  // First gives the ball the colour that the level gave it.
  void Restart() override;

  int colorIndex() const { return colorIndex_; }

 private:
  void EndPower() override;
  void UndoPower() override;

  void Paint(int colorIndex);
  void TryCupAgain();

  int colorIndex_ = 0;
  int savedColorIndex_ = 0;
};

}  // namespace scoopwell
