/*
 * Picks the day's level from the daily stage and builds the record that the daily views show.
 * CheckDailyMiniGame does both in one pass over the stage's levels; the other methods work on the
 * dailyLevel it leaves, reading its stats afresh from the database at each call. A tapped cell may
 * also put another day's level there, until the next check.
 */
#include "rewards/daily/daily_minigame.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "screens/game/minigame_panel_script.h"

namespace scoopwell {
namespace {

// The window of days that the record lists, today's included.
constexpr int kListedDays = 7;

}  // namespace

int DailyMinigame::DailyStageID() {
  return QBTune::gameGlobalsRemoteTune.dailyChallenge ? GameGlobals::dailyChallengeStageID
                                                      : GameGlobals::dailyMinigameStageID;
}

void DailyMinigame::CheckDailyMiniGame(bool justNew) {
  LocalDB& db = *GameManager::instance->localDB;
  const std::vector<LocalDB::LevelAndSolved> rows = db.GetLevelsAndSolved(DailyStageID());
  const int day = Preferences::Get().GetInt(MinigamePanelScript::kDayKey, 0);
  const int count = static_cast<int>(rows.size());
  // The level and record of an earlier check stay in place here.
  if (count == 0) return Log("No daily levels found!");

  // Day 12 with 10 levels gives index 2, so the cycle is in its second round.
  const int levelIndex = day % count;
  Log("StartDailyMinigame day {} levelIndex:{} total {}", day, levelIndex, count);
  dailyLevel.reset();
  auto record = std::make_shared<DailyChallenge>();

  bool adding = false;
  for (int i = 0; i < count; ++i) {
    const LocalDB::LevelAndSolved& row = rows[i];
    if (i == levelIndex) {
      dailyLevel = db.GetLevelForID(row.level_id);
      // This changes the database but not the row, which goes into the record as it was read.
      if (row.unlocked <= 0) db.UnlockLevel(row.level_id);
    }
    // The list begins with the first day of the window that the player had reached.
    if (i >= levelIndex - (kListedDays - 1) && i <= levelIndex) {
      // At index 9 the window is rows 3 to 9. If row 5 is the first unlocked one, the list starts
      // there, and locked rows after it are kept as missed days.
      adding = adding || row.unlocked > 0;
      if (adding) record->levelList.push_back(row);
    }
    // The streaks run from the first daily level, not only over the window.
    if (i <= levelIndex) {
      // Solved values of 1, 1, 0, 1 take the streak through 1, 2, 0, 1 and leave the best at 2.
      record->winStreak = row.solved == 1 ? record->winStreak + 1 : 0;
      record->bestStreak = std::max(record->bestStreak, record->winStreak);
    }
  }
  dailyChallenge = std::move(record);

  if (justNew && dailyLevel && db.IsLevelSolved(dailyLevel->id)) {
    Log("this daily level was already solved – reset it");
    db.ResetDailyLevel(dailyLevel->id);
  }
}

std::optional<LevelStats> DailyMinigame::TodaysStats() const {
  if (!dailyLevel) return std::nullopt;
  return GameManager::instance->localDB->GetLevelStats(dailyLevel->id);
}

bool DailyMinigame::HasCompletedTodaysMiniGame() const {
  const auto stats = TodaysStats();
  return stats && stats->solved > 0;
}

bool DailyMinigame::HasPlayedTodaysMiniGame() const {
  const auto stats = TodaysStats();
  return stats && stats->time_spent > 0;
}

void DailyMinigame::StartDailyMinigame() {
  if (!dailyLevel) return LogWarning("There is no daily level to start");
  GameManager& game = *GameManager::instance;
  game.localDB->UnlockLevel(dailyLevel->id);
  game.SwitchToLevel(dailyLevel->id, false);
}

}  // namespace scoopwell
