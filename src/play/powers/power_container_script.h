// The powers that one ball has now, at most one of each kind. Every ball's template has one.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "play/powers/power_type.h"

namespace scoopwell {

class BallScript;
class PowerScript;
class PowerUpScript;

class PowerContainerScript : public Component {
 public:
  explicit PowerContainerScript(BallScript& ball) : ball_(ball) {}

  // A power that the ball already has begins again.
  void AddPower(PowerUpScript& pickup);
  // Only takes it off the list.
  void RemovePower(PowerScript& power);
  bool HasPower() const;
  // Null when the ball doesn't have it.
  PowerScript* Find(PowerType type) const;

  // Reversed gravity ends, for it would lift the ball out again.
  void BallWillEnterCorrectCup();
  void BallEnteredCorrectCup();

 private:
  BallScript& ball_;
  // The oldest first.
  std::vector<Ref<PowerScript>> activePowers_;
};

}  // namespace scoopwell
