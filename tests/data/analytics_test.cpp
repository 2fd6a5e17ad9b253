/*
 * Checks which events reach the analytics kit and when, and what a new day brings to the player.
 * Tests move the clock or play levels through the driver and then compare the events that
 * NewEvents has gathered since its last call. Day counting also drives the daily solution and the
 * leaderboard, which go on without consent to analytics. The last test follows one event to a
 * scripted server instead.
 */
#include <gmock/gmock.h>

#include "data/analytics/qb_analytics_manager.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/net/http.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "support/level_fixture.h"
#include "support/scripted_server.h"

namespace scoopwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class AnalyticsTest : public LevelFixture {
 protected:
  // The install falls two minutes before midnight, so a count by calendar days and one by 24 hours
  // give different results.
  AnalyticsTest() { options.clock = DateTime(2026, 3, 1, 23, 58); }

  static QBAnalyticsManager& analytics() { return *QBAnalyticsManager::instance; }

  // What the kit has heard since the last call, each as "Name key=value".
  std::vector<std::string> NewEvents() {
    const auto& all = HexfoldKit::Get().events();
    std::vector<std::string> events;
    // The kit's list only grows during a session, so seen_ marks where the next call goes on.
    for (; seen_ < all.size(); ++seen_) {
      std::string& text = events.emplace_back(all[seen_].name);
      for (const auto& [key, value] : all[seen_].properties) text += " " + key + "=" + value;
    }
    return events;
  }

  void Relaunch() {
    Drive("relaunch");
    // The new session's kit starts its list again, and an old mark would skip its first events.
    seen_ = 0;
  }

  std::vector<std::string> CountDayAt(const std::string& time) {
    // Drops what came earlier, so that only the events of this clock change are returned.
    NewEvents();
    Drive("clock " + time);
    analytics().UpdateCurrentDay(false);
    return NewEvents();
  }

  static int AllScores() {
    return *LeaderboardDB::connection().QueryValue<int>("SELECT SUM(score) FROM Player");
  }

 private:
  std::size_t seen_ = 0;
};

TEST_F(AnalyticsTest, DaysTurnAtMidnightAndEachIsReportedOnce) {
  EXPECT_THAT(NewEvents(), IsSupersetOf({"FirstTimeAppLaunched", "AppLaunched"}));
  EXPECT_EQ(Preferences::Get().GetInt("installDay"), 2678);
  EXPECT_THAT(CountDayAt("2026-03-01 23:59:59"), IsEmpty());
  EXPECT_THAT(CountDayAt("2026-03-02 00:00:00"),
              ElementsAre("NewDay day=1 level=1", "NewDay1 level=1", "D1-level level=1"));
  EXPECT_THAT(CountDayAt("2026-03-02 23:00:00"), IsEmpty());
  // Two days have passed since the last report, but only the day that was reached is reported, not
  // day 2.
  EXPECT_THAT(CountDayAt("2026-03-04 08:00:00"),
              ElementsAre("NewDay day=3 level=1", "D3-level level=1"));

  Drive("clock 2026-03-08 08:00:00");
  EXPECT_EQ(QBAnalyticsManager::GetCurrentDay(), 7);
  Relaunch();
  const auto events = NewEvents();
  EXPECT_THAT(events, IsSupersetOf({"AppLaunched", "NewDay7 level=1", "D7-level level=1"}));
  EXPECT_THAT(events, Not(Contains("FirstTimeAppLaunched")));
  analytics().IncrementDay();
  EXPECT_EQ(analytics().day, 8);
}

TEST_F(AnalyticsTest, ANewDayBringsOneSolutionAndMovesTheLeaderboardEvenWithoutConsent) {
  Quit();
  UseSettings(R"({"privacy_consent_applies": true})");
  options.settings.language = "de";
  Launch();
  Drive("set dailyFreeSolutions true");
  PlayerData::SetXP(1'000'000);
  const int solutions = PlayerData::solutions();
  const int scores = AllScores();

  EXPECT_THAT(CountDayAt("2026-03-01 23:59:30"), IsEmpty());
  EXPECT_EQ(AllScores(), scores);

  // A clock that is set back to before the install earns nothing, and blocks nothing later.
  CountDayAt("2026-02-20 12:00:00");
  // From 20 February to the install on 1 March is nine days.
  EXPECT_EQ(analytics().day, -9);
  EXPECT_EQ(PlayerData::solutions(), solutions);

  // Read again here, so that the jump back in time does not count towards the change.
  const int before = AllScores();
  EXPECT_THAT(CountDayAt("2026-03-06 12:00:00"), IsEmpty());
  // Several days have gone by, yet they bring one solution and not one each.
  EXPECT_EQ(PlayerData::solutions(), solutions + 1);
  EXPECT_NE(AllScores(), before);
  Drive("wait 1\nexpect texts has \"Gratis-Lösung!\"\nexpect missing/count = 0");
}

TEST_F(AnalyticsTest, PlayIsReportedAsPairedStartsAndFinishes) {
  constexpr char kGaveUp[] = "GameFinished completed=false level= score=0";
  // A skip to a level with a chest goes to the start screen, which plays nothing.
  game().localDB->content().Execute("DELETE FROM Reward");
  NewEvents();
  // No game has started yet, so there is nothing to finish or restart.
  analytics().LevelCompleted(1000);
  analytics().LevelRestart(0);
  EXPECT_THAT(NewEvents(), IsEmpty());

  Drive("level 1000\nwait 0.1");
  // The level is already running, so this second start adds no event.
  analytics().LevelStart(1000);
  EXPECT_THAT(NewEvents(), ElementsAre("GameStarted level=1000"));
  game().RestartButtonTapped();
  EXPECT_THAT(NewEvents(), ElementsAre(kGaveUp, "GameStarted level=", "GamePlayed"));
  game().LevelCompleted();
  EXPECT_THAT(NewEvents(), IsSupersetOf({"GameFinished completed=true level=1000 score=1",
                                         "LevelCompleted day=0 level=2", "GamePlayed"}));

  Drive("level 1001\nwait 0.1");
  game().GoBack();
  // Going back ends the game without a GamePlayed, unlike a restart, a win or a skip.
  EXPECT_THAT(NewEvents(), ElementsAre("GameStarted level=1001", kGaveUp));
  Drive("level 1001\nwait 0.1");
  game().SkipLevelNow();
  EXPECT_THAT(NewEvents(), IsSupersetOf({kGaveUp, "GamePlayed"}));

  analytics().AllLevelsCompleted(300, 3600);
  EXPECT_THAT(NewEvents(), ElementsAre("AllLevelsCompleted day=0 levels=300 total_time_spent=103"));

  analytics().didShowRewardedVideo("skip");
  Relaunch();
  // The restart, the win and the skip make 3. The counts outlast the relaunch, and a rewarded
  // video is not counted as an ad.
  EXPECT_EQ(analytics().gameNumber, 3);
  EXPECT_EQ(analytics().rvNumber, 1);
  EXPECT_EQ(analytics().adNumber, 0);
}

TEST_F(AnalyticsTest, AWatchedVideoReachesTheServersLog) {
  ScriptedServer server;
  Quit();
  // The address is only known once the scripted server runs, and it must be in the settings before
  // Launch.
  UseSettings(R"({"server_url": ")" + server.url() + R"("})");
  Launch();
  game().localDB->user_id = "7";
  HexfoldKit::Get().SetCohort("Skip2");
  Preferences::Get().SetString("first_app_version", "0.9");
  analytics().didShowRewardedVideo("skip");
  // Waits once before asking, as the post may not have begun yet.
  do Drive("wait 0.1");
  while (Http::Get().busy());

  const auto posts = server.requests("log_event.php");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].body,
            "user_id=7&event=RV%20Shown&cohort=Skip2&first_app_version=0.9&rv_type=skip");
}

}  // namespace
}  // namespace scoopwell
