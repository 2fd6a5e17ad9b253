// The daily clock, which the in-level screen's mini-game panel keeps for every daily feature.
//
// Its seconds run from 2022-11-01 on the device's local time. A day on it lasts the remote
// `secsBetweenDaily`, and a stored day counter moves on whenever the stored start of the next day
// has passed.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class MinigamePanelScript : public Component {
 public:
  // Seconds until the next daily day begins, or 0 once it has. With `checkIfPassed`, a day that
  // has begun is counted in, as many days as have passed since, and today's level is checked.
  static int GetTimeLeftToNextMinigame(bool checkIfPassed);
  // The length of a daily day, in seconds; never less than one.
  static int SecondsBetweenDaily();
};

}  // namespace scoopwell
