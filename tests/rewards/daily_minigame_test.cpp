/*
 * Checks the clock and the record behind the daily game, without its views.
 * GetTimeLeftToNextMinigame moves the stored day and unlock time on, and CheckDailyMiniGame picks
 * the day's level, unlocks it and rebuilds the list of levels with its streaks. The list is read
 * before today's level is unlocked, so some tests run the check twice. Each test adds the daily
 * levels it needs, because their number decides which level a day gets.
 */
#include "rewards/daily/daily_minigame.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/storage/preferences.h"
#include "screens/game/minigame_panel_script.h"
#include "support/game_fixture.h"
#include "support/test_stages.h"

namespace scoopwell {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kDailyStage = GameGlobals::dailyMinigameStageID;
constexpr std::string_view kDay = "current_minigame_day";
constexpr std::string_view kUnlock = "daily_next_unlock_time";

int Level(int index) { return TestLevelID(kDailyStage, index + 1); }

class DailyMinigameTest : public GameFixture {
 protected:
  void SetUp() override {
    // Else the start would pick a day's level among the packaged daily games.
    UseSettings(R"({"tuning": {"dailyMinigame": false}})");
    Launch();
    RemoveAllStages();
    AddStage({.id = 1, .levels = 1});
    QBTune::gameGlobalsRemoteTune.secsBetweenDaily = 300;
  }

  void AddDailyLevels(int count) {
    AddStage({.id = kDailyStage, .levels = count, .picker = rows::Stage::kNoPicker});
  }

  DailyMinigame& daily() { return GameManager::instance->daily(); }
  LocalDB& db() { return *LocalDB::instance; }
  Preferences& prefs() { return Preferences::Get(); }
  int now() { return PlayerData::SecondsOnDailyClock(); }

  // The record's levels, oldest first.
  std::vector<int> Listed() {
    std::vector<int> ids;
    for (const auto& row : daily().dailyChallenge->levelList) ids.push_back(row.level_id);
    return ids;
  }
};

TEST_F(DailyMinigameTest, TheClockCatchesUpByWholeDays) {
  AddDailyLevels(3);
  // A missing unlock time stands for a fresh install: a whole day is left, and its end is stored
  // at once.
  prefs().DeleteKey(kUnlock);
  prefs().SetInt(kDay, 0);
  EXPECT_EQ(MinigamePanelScript::GetTimeLeftToNextMinigame(false), 300) << "a fresh install";
  EXPECT_EQ(prefs().GetInt(kUnlock), now() + 300);

  // unlockAgo is how many seconds ago the day was due, negative if it is still to come. nextIn is
  // the stored unlock time afterwards, counted from now.
  struct Case {
    int unlockAgo;
    bool checkIfPassed;
    int daysAdvanced;
    int nextIn;
  };
  // Due 1000 s ago, three days of 300 s would still end 100 s in the past, so four are added and
  // the next begins in 200 s. Without checkIfPassed nothing moves, nor at the exact second of the
  // unlock.
  for (auto [ago, check, days, next] :
       {Case{5, true, 1, 295}, Case{1000, true, 4, 200}, Case{1000, false, 0, -1000},
        Case{0, true, 0, 0}, Case{-42, true, 0, 42}}) {
    prefs().SetInt(kDay, 10);
    prefs().SetInt(kUnlock, now() - ago);
    const int left = MinigamePanelScript::GetTimeLeftToNextMinigame(check);
    // A call that moves the day on still returns 0, not the 295 or 200 s left of the new day.
    EXPECT_EQ(left, std::max(-ago, 0)) << ago << " s ago";
    EXPECT_EQ(prefs().GetInt(kDay), 10 + days) << ago << " s ago";
    EXPECT_EQ(prefs().GetInt(kUnlock) - now(), next) << ago << " s ago";
  }
}

TEST_F(DailyMinigameTest, ADayOfNoLengthStillEnds) {
  AddDailyLevels(2);
  // Adding a length of 0 or less would never bring the unlock time past now, so the default length
  // is used for both.
  for (int length : {0, -5}) {
    QBTune::gameGlobalsRemoteTune.secsBetweenDaily = length;
    prefs().SetInt(kDay, 0);
    prefs().SetInt(kUnlock, now() - 1000);
    EXPECT_EQ(MinigamePanelScript::GetTimeLeftToNextMinigame(true), 0);
    EXPECT_EQ(prefs().GetInt(kDay), 4) << "in days of the default length";
  }
}

TEST_F(DailyMinigameTest, TheDayPicksALevelInTurn) {
  AddDailyLevels(5);
  prefs().SetInt(kDay, 12);
  daily().CheckDailyMiniGame(false);
  ASSERT_TRUE(daily().dailyLevel);
  // The day wraps round the number of levels: 12 % 5 = 2.
  EXPECT_EQ(daily().dailyLevel->id, Level(2));
  EXPECT_TRUE(db().GetLevelStats(Level(2))->unlocked) << "today's level opens";
  EXPECT_FALSE(daily().HasPlayedTodaysMiniGame());
  EXPECT_FALSE(daily().HasCompletedTodaysMiniGame());

  db().AddTimeSpent(Level(2), 3);
  EXPECT_TRUE(daily().HasPlayedTodaysMiniGame());
  db().DidSolveLevel(Level(2));
  EXPECT_TRUE(daily().HasCompletedTodaysMiniGame());
}

TEST_F(DailyMinigameTest, TheWeekBeginsWithTheFirstDayReached) {
  AddDailyLevels(10);
  prefs().SetInt(kDay, 0);
  daily().CheckDailyMiniGame(false);
  EXPECT_THAT(Listed(), IsEmpty()) << "today was still locked when the check began";
  daily().CheckDailyMiniGame(false);
  EXPECT_THAT(Listed(), ElementsAreArray({Level(0)}));

  prefs().SetInt(kDay, 3);
  // Day 9 lies after today, day 3, so its level must stay out of the list even though it is
  // unlocked.
  db().UnlockLevel(Level(9));
  daily().CheckDailyMiniGame(false);
  daily().CheckDailyMiniGame(false);
  EXPECT_THAT(Listed(), ElementsAreArray({Level(0), Level(1), Level(2), Level(3)}))
      << "the days between are listed, locked or not; none from after today";
}

TEST_F(DailyMinigameTest, StreaksRunOverEveryDayUpToToday) {
  AddDailyLevels(10);
  // Days 0 to 4 make the best streak of 5. Days 5 and 6 are missed, so the streak up to today, day
  // 7, is 1, and day 9 is still to come. The list keeps the last seven days, 1 to 7.
  for (int i : {0, 1, 2, 3, 4, 7, 9}) {
    db().UnlockLevel(Level(i));
    db().DidSolveLevel(Level(i));
  }
  prefs().SetInt(kDay, 7);
  daily().CheckDailyMiniGame(false);
  EXPECT_EQ(daily().dailyChallenge->winStreak, 1);
  EXPECT_EQ(daily().dailyChallenge->bestStreak, 5);
  EXPECT_EQ(Listed().size(), 7u);
}

TEST_F(DailyMinigameTest, ALevelThatComesRoundAgainStartsAfresh) {
  AddDailyLevels(2);
  db().UnlockLevel(Level(1));
  db().DidSolveLevel(Level(1));
  // The day is one second overdue, so it moves on to 3, and 3 % 2 = 1 brings back the level solved
  // above.
  prefs().SetInt(kDay, 2);
  prefs().SetInt(kUnlock, now() - 1);
  MinigamePanelScript::GetTimeLeftToNextMinigame(true);
  EXPECT_EQ(daily().dailyLevel->id, Level(1));
  EXPECT_FALSE(db().IsLevelSolved(Level(1)));
  // The record was read before the level was reset, so it still holds the old solution.
  EXPECT_EQ(daily().dailyChallenge->levelList.back().solved, 1) << "as it was read";
}

TEST_F(DailyMinigameTest, NoDailyLevelsChangeNothing) {
  daily().CheckDailyMiniGame(false);
  EXPECT_FALSE(daily().dailyLevel);
  EXPECT_FALSE(daily().dailyChallenge);
  // With no daily level to start, the player stays on the ordinary first level.
  daily().StartDailyMinigame();
  EXPECT_EQ(PlayerData::level_id(), TestLevelID(1, 1));
}

}  // namespace
}  // namespace scoopwell
