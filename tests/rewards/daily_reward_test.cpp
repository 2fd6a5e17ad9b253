/*
 * Checks when the daily reward falls due, what a claim pays and which cohorts have the reward at
 * all. The tests move WallClock by hand and read the next due time from Preferences, in seconds.
 */
#include "data/player_data.h"
#include "platform/base/date_time.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/daily_reward_view.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

class DailyRewardTest : public GameFixture {
 protected:
  // Launch is left to each test, since the cohort has to be in the settings before the game
  // starts.
  void SetUp() override {}
  static DailyRewardViewScript& view() { return *DailyRewardViewScript::instance; }
  static void At(int moment) { WallClock::Get().Set(DateTime(2020, 1, 1).AddSeconds(moment)); }
  static int next() { return Preferences::Get().GetInt(DailyRewardViewScript::kNextRewardKey); }
  void Claim(int moment) {
    At(moment);
    Drive("wait 0.3");
    view().OKButtonTapped();
  }
};

TEST_F(DailyRewardTest, AUsedSolutionBringsTheNextRewardForward) {
  UseSettings(R"({"cohort": "DailyReward2"})");
  Launch();
  const int start = DailyRewardViewScript::Now();
  EXPECT_EQ(next(), start + 86'400) << "the first comes a day after the first start";

  const int T = start + 86'400;
  Claim(T);
  EXPECT_EQ(PlayerData::solutions(), 3);
  // The next reward is due three days after a claim, unless a used solution brings it forward.
  EXPECT_EQ(next(), T + 259'200);

  struct Case {
    int usedAt;
    int dueAt;
  };
  // The new time is the later of a day after the claim and 120 s after the use. Used at 1,000 that
  // is 86,400, and used at 90,000 it is 90,120.
  for (auto [usedAt, dueAt] : {Case{1'000, 86'400}, Case{90'000, 90'120}}) {
    At(T + usedAt);
    view().DidConsumeHint();
    EXPECT_EQ(next(), T + dueAt) << "used at T + " << usedAt;
  }
}

TEST_F(DailyRewardTest, AClaimBeforeTheRewardIsDueOnlyCloses) {
  UseSettings(R"({"cohort": "DailyReward1"})");
  Launch();
  const int due = next();
  view().Show();
  Claim(due - 5);
  EXPECT_FALSE(view().active);
  EXPECT_EQ(PlayerData::solutions(), 2);
  EXPECT_EQ(next(), due);
}

TEST_F(DailyRewardTest, OtherPlayersNeverSeeIt) {
  for (const char* settings : {R"({})", R"({"cohort": "FreeSkins"})"}) {
    UseSettings(settings);
    Launch();
    Drive("set startViewOn false\ntap settings\ntap close\nwait 1");
    Drive("expect controls/name lacks daily-reward");
    // A missing key shows that the reward was not even scheduled.
    EXPECT_FALSE(Preferences::Get().HasKey(DailyRewardViewScript::kNextRewardKey)) << settings;
  }
}

}  // namespace
}  // namespace scoopwell
