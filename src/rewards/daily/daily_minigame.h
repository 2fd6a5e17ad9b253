// Today's daily level: which one it is, and the record of the week around it. A collaborator of the
// game manager, which owns it for the life of the game scene.
//
// The daily stage's levels come round in a cycle, one a day on the daily clock
// (`MinigamePanelScript::GetTimeLeftToNextMinigame`).
#pragma once

#include <memory>
#include <optional>

#include "data/local_db.h"
#include "rewards/daily/daily_challenge.h"

namespace scoopwell {

class DailyMinigame {
 public:
  // The stage whose levels are the daily ones, by the remote switches as they are now.
  static int DailyStageID();

  // Picks today's level and rebuilds `dailyChallenge`. `justNew` says that the day has just
  // begun: a level that the cycle brings round again starts afresh.
  void CheckDailyMiniGame(bool justNew);
  bool HasCompletedTodaysMiniGame() const;
  bool HasPlayedTodaysMiniGame() const;
  // Unlocks today's level and plays it. Nothing happens before a check has found one.
  void StartDailyMinigame();

  // None until a check has found one.
  std::optional<LocalDB::Level> dailyLevel;
  // Null until the first check that found daily levels.
  std::shared_ptr<DailyChallenge> dailyChallenge;

 private:
  std::optional<LevelStats> TodaysStats() const;
};

}  // namespace scoopwell
