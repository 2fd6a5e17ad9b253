/*
 * Follows a player's progress through LocalDB: solves, counters, locks, rewards, coins and where
 * to go next. Solving and locking change a level's stats and, for live levels, PlayerData's score,
 * so the two must stay in step. A subscription to progressChanged counts the reports.
 */
#include "data/data_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ProgressTest : public DataFixture {
 protected:
  ProgressTest() {
    UseSmallWorld();
    db->progressChanged.Subscribe(&*db, [this](const LevelStats&) { ++reports; });
  }

  int reports = 0;
};

TEST_F(ProgressTest, OnlyTheFirstSolveOfALiveLevelScoresAndItStopsTheCounters) {
  // The total drops the fraction of 2.9. After the solve neither the 10 seconds nor the second
  // restart counts, while solved_times goes on to 2.
  db->AddTimeSpent(502, 2.9f);
  db->DidRestartLevel(502);
  EXPECT_TRUE(db->DidSolveLevel(502));
  db->AddTimeSpent(502, 10);
  db->DidRestartLevel(502);
  EXPECT_FALSE(db->DidSolveLevel(502));
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(db->GetTotalTimeSpent(), 2);
  EXPECT_EQ(db->GetLevelStats(502)->restarts, 1);
  EXPECT_EQ(db->GetLevelStats(502)->solved_times, 2);
  EXPECT_THAT(db->GetLevelsAndSolved(5), ElementsAre(FieldsAre(502, 1, 1), FieldsAre(501, 0, 0)));

  // A level that is not live reports a first solve but leaves the score at 1.
  AddLevel(9, -1, 1, LevelState::New);
  EXPECT_TRUE(db->DidSolveLevel(9));
  EXPECT_EQ(PlayerData::score(), 1);
  EXPECT_EQ(db->GetNumberOfSolvedLevels(-1), 1);
  EXPECT_EQ(db->GetNumberOfSolvedLevels(2), 0);

  db->LockStage(5);
  EXPECT_EQ(PlayerData::score(), 0);
  EXPECT_TRUE(db->IsStageLocked(5));
}

TEST_F(ProgressTest, TheScoreCountsTheSolvedLevelsThroughEveryLock) {
  AddLevel(9, 5, 3, LevelState::InReview);
  db->DidSolveLevel(501);
  db->DidSolveLevel(502);
  db->DidSolveLevel(9);
  db->UnlockLevel(601);
  // Level 9 is solved too but in review, so three solves make a score of 2.
  ASSERT_EQ(PlayerData::score(), 2);
  struct Case {
    int level_id;
    int score;
  };
  // Each lock in turn: a solved level twice, an open one, one never reached, one not live.
  for (const auto& [level_id, score] :
       {Case{501, 1}, Case{501, 1}, Case{601, 1}, Case{701, 1}, Case{9, 1}, Case{502, 0}}) {
    db->LockLevel(level_id);
    EXPECT_EQ(PlayerData::score(), score) << "after locking " << level_id;
    // Even 701, never reached, has stats to read once it was locked.
    EXPECT_FALSE(db->GetLevelStats(level_id)->unlocked);
  }
  EXPECT_EQ(PlayerData::score(), db->GetNumberOfSolvedLevels(-1));
}

TEST_F(ProgressTest, AMinigameKeepsItsBestScoreUntilReset) {
  struct Round {
    int score;
    int bestBefore;
    bool firstSolve;
  };
  // With a target of 25 the rounds of 25, 30 and 28 count as solves, and only the 25 as the first.
  // best returns the record from before the round, so the 28 still reports 30.
  for (const Round round :
       {Round{20, 0, false}, {25, 20, true}, {30, 25, false}, {28, 30, false}}) {
    int best = -1;
    EXPECT_EQ(db->DidSolveMinigameLevel(9, round.score, 25, best), round.firstSolve);
    EXPECT_EQ(best, round.bestBefore);
  }
  EXPECT_EQ(db->GetLevelStats(9)->solved_times, 3);
  db->ResetDailyLevel(9);
  EXPECT_EQ(db->GetLevelStats(9)->p1, 0);
  EXPECT_FALSE(db->IsLevelSolved(9));
}

TEST_F(ProgressTest, ARewardUnlocksWithItsLevelOnceItsFeatureIsOnAndOnlyOnce) {
  db->content().Insert(LocalDB::Reward{3, 501, LocalDB::RewardType::Undo});
  db->UnlockLevel(501);
  EXPECT_FALSE(db->GetUserRewardForLevel(501));
  QBTune::gameGlobalsRemoteTune.undoRV = true;
  db->UnlockLevel(501);
  EXPECT_EQ(db->GetUserRewardForLevel(501)->state, LocalDB::RewardState::Unlocked);
  db->RedeemReward(3);
  db->UnlockLevel(501);
  EXPECT_THAT(db->GetUserRewardListForStage(5),
              ElementsAre(FieldsAre(3, LocalDB::RewardState::Redeemed, 0)));
  // Three unlocks of one level make one report.
  EXPECT_EQ(reports, 1);
}

TEST_F(ProgressTest, OpenWorkIsSoughtInLaterStagesFirst) {
  db->DidSolveLevel(702);
  EXPECT_EQ(db->FindNextUnsolvedLevel(702), 702);
  db->UnlockLevel(501);
  db->UnlockLevel(502);
  EXPECT_EQ(db->FindNextUnsolvedLevel(702), 502);
  db->UnlockLevel(601);
  // The stages run 5, 7, 6, so 601 lies ahead of 702 and is preferred to 502 behind it.
  EXPECT_EQ(db->FindNextUnsolvedLevel(702), 601);
  EXPECT_EQ(db->FindNextUnsolvedLevel(501), 501);
  // Counts back from the end: 6, then 5, then -1 for none left. Stage 7, whose only touched level
  // is solved, is passed over.
  for (const auto& [counter, stage] : {std::pair{0, 6}, {1, 5}, {2, -1}}) {
    EXPECT_EQ(db->FindLastUnlockledStage(1, counter), stage);
  }
  SetStageData(6, R"({"release_date": "2030-01-01 00:00:00"})");
  EXPECT_EQ(db->FindNextUnsolvedLevel(702), 502);
  EXPECT_EQ(db->FindLastUnlockledStage(1, 0), 5);
}

TEST_F(ProgressTest, ALevelHoldsEachOfItsCoinsOnce) {
  for (const int coin : {0, 1, 1}) db->RegisterCollectedCoin(501, coin);
  EXPECT_EQ(db->GetNumberOfCollectedCoinsForLevelID(501), 2);
  EXPECT_FALSE(db->GetCollectedCoin(502, 1));
}

}  // namespace
}  // namespace scoopwell
