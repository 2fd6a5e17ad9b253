// The hoop of the basketball mini-game. It is an obstacle, and belongs to no ball.
#pragma once

#include "play/cups/cup_script.h"

namespace scoopwell {

class HoopScript : public CupScript {
 public:
  void Setup() { FinishSetup(); }
  // From now on the net feels this ball and the one before it.
  void UpdateClothWithBall(const BallScript& ball);

 private:
  void FlashPeaked(Color glow) override;
};

}  // namespace scoopwell
