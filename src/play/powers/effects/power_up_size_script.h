// The ball grows or shrinks, and its mass with it. Sizes are factors of the ball's usual one.
#pragma once

#include "play/powers/power_script.h"

namespace scoopwell {

class PowerUpSizeScript : public PowerScript {
 public:
  PowerUpSizeScript(PowerType type, float scale) : PowerScript(type), scale_(scale) {}

  void StartPower(BallScript& ball, int steps) override;
  void Restart() override;
  void StopPower() override;

 private:
  void Advance() override;
  void ToggleBlink() override;
  void EndPower() override;
  void UndoPower() override;

  bool shrinks() const { return scale_ < 1; }
  void Resize(float size, float radiusShare);
  void SnapTo(float size, float mass);

  const float scale_;
  float startSize_ = 1;
  float endSize_ = 1;
  float startMass_ = 1;
};

}  // namespace scoopwell
