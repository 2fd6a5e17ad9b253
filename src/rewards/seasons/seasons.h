// The seasonal extras of the main menu's level, for the game manager, which owns this. Getting
// the menu's ball into its cup normally finds an easter egg of free solutions, once; on October 30
// and 31 it asks "Trick or Treat?" instead. A trick dresses the game in black and orange for a
// while, in game time; a treat keeps the normal look and gives a solution, once.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Seasons : public Component {
 public:
  static constexpr std::string_view kTreatKey = "HalloweenTreat2021";
  static constexpr std::string_view kEasterEggKey = "easter_egg_collected";
  // In seconds: after a ball reaches its cup, as it settles and the stars fly.
  static constexpr float kRewardDelay = 1.2f;

  // Sets `GameGlobals::halloween` on October 30 and 31, local time, for the rest of the process.
  static void checkIfHalloween();

  Routine ShowHalloweenReward(float delay);
  Routine ShowEasterEggReward(float delay);

  void TrickOrTreat();
  void TrickButtonTapped();
  void HalloweenTrickConfirmed();
  void TreatButtonTapped();
  Routine HalloweenParticles(float delay);
  // Opening the settings pulls a trick's end to now.
  void ResetHalloweenTrick();
  void EasterEggReward();

  // Ends a trick whose time is up, and gives the board its normal look back.
  void OnFrame() override;

  bool halloweenTrick = false;
  bool halloweenTreat = false;
  // In game time.
  float halloweenTrickExpireTime = 0;

 private:
  void GiveTreat();
  void RebuildMenu();

  RoutineHandle rewarding_;
  RoutineHandle particles_;
};

}  // namespace scoopwell
