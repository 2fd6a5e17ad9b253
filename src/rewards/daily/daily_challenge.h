// The daily levels of the last seven days that the player has reached, and the streaks of days
// solved. Every check of the daily clock builds a new one; the game's daily features read it.
#pragma once

#include <vector>

#include "data/local_db.h"

namespace scoopwell {

struct DailyChallenge {
  // Oldest first, at most seven, normally ending with today's level. As read when the record was
  // built: they are not refreshed afterwards.
  std::vector<LocalDB::LevelAndSolved> levelList;
  // Daily levels solved one after the other up to today's; and the longest such run.
  int winStreak = 0;
  int bestStreak = 0;
};

}  // namespace scoopwell
