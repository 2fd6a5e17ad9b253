/*
 * Checks that PlayerData keeps wallets, skins, experience and the place on each path in the
 * preferences and loads them again. A test uses the setters or plants raw keys, then calls
 * PlayerData::Init, or Start, which opens new preferences on the same file, and looks at what came
 * back.
 */
#include "data/data_fixture.h"
#include "rewards/skins/skin.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using PlayerDataTest = DataFixture;

TEST_F(PlayerDataTest, WalletsAnnounceTheirNewValueAndSurviveARestart) {
  int announced = 0;
  PlayerData::ChangeHints.Subscribe(&*db, [&] { announced = PlayerData::solutions(); });
  PlayerData::AddSolutions(3);
  EXPECT_EQ(announced, 5);
  // Zero must survive as a stored value and not be taken for a missing key.
  PlayerData::SetUndos(0);
  PlayerData::SetCoins(40);
  PlayerData::AddEarnedSkins(Skin::Fox);
  // Reaches only the stored score; score() shows it after the next start.
  PlayerData::SetScore(12);
  EXPECT_EQ(PlayerData::score(), 0);

  Start();
  EXPECT_EQ(PlayerData::solutions(), 5);
  EXPECT_EQ(PlayerData::undos(), 0);
  EXPECT_EQ(PlayerData::coins(), 40);
  EXPECT_EQ(PlayerData::score(), 12);
  EXPECT_THAT(PlayerData::combinedSkins(), ElementsAre(Skin::Ball, Skin::Ball, Skin::Fox));
}

TEST_F(PlayerDataTest, ADamagedSkinListLosesOnlyItsBadEntries) {
  // Only 5 and 2 are whole numbers that name a skin: 1y is not read as 1, and 99999999999 exceeds
  // a 32-bit int. Ball, 0, is added because the list lacks it.
  preferences->SetString("skins", "5,x,,99999999999,-1,400,1y,2");
  preferences->SetInt("skinID", 400);
  PlayerData::Init();
  EXPECT_THAT(PlayerData::skins(), ElementsAre(Skin::Panda, Skin::Fox, Skin::Ball));
  EXPECT_EQ(preferences->GetString("skins"), "5,2,0");
  EXPECT_EQ(PlayerData::skinID(), Skin::Ball);
}

TEST_F(PlayerDataTest, KeysOfEarlierVersionsAreTakenOverOnce) {
  preferences->SetInt("next_level_id", 57);
  preferences->SetInt("GainedLadderExperience", 40);
  preferences->SetInt("LadderExperience", 15);
  PlayerData::Init();
  EXPECT_EQ(PlayerData::next_default_level_id(), 57);
  EXPECT_FALSE(preferences->HasKey("GainedLadderExperience"));
  // Were the old key read again, 57 would replace this at the next start.
  PlayerData::SetNextDefaultLevelID(58);
  Start();
  EXPECT_EQ(PlayerData::next_default_level_id(), 58);
  EXPECT_EQ(PlayerData::xp(), 55);
}

TEST_F(PlayerDataTest, TheDailyWaitStartsOnlyWhenTheFlagIsTurnedOn) {
  clock.Set(DateTime(2022, 11, 1, 0, 1));
  PlayerData::SetDailyMinigameUnlocked(true);
  clock.Advance(1000);
  // The flag is already on, so the wait is not begun again 1000 seconds later.
  PlayerData::SetDailyMinigameUnlocked(true);
  EXPECT_EQ(preferences->GetInt("daily_next_unlock_time"), 360);
}

TEST_F(PlayerDataTest, TheNinthSolvedLevelOpensTheDailyGames) {
  for (int level = 1; level <= PlayerData::kLevelsBeforeDailyMinigame; ++level) {
    PlayerData::LevelSolved();
  }
  EXPECT_FALSE(PlayerData::dailyMinigameUnlocked());
  PlayerData::LevelSolved();
  EXPECT_TRUE(PlayerData::dailyMinigameUnlocked());
}

TEST_F(PlayerDataTest, EachPathKeepsItsOwnPlace) {
  UseSmallWorld();
  db->UpdateStage({.id = 6, .state = LevelState::Live, .picker_id = 2});
  const auto win = [&](int id) {
    PlayerData::EnterNewLevel(*db->GetLevelForID(id), false);
    EXPECT_EQ(PlayerData::collectedValue, 0);
    PlayerData::CollectCoin(1, 10);
    // The same coin again adds nothing, so the value stays 10.
    PlayerData::CollectCoin(1, 10);
    PlayerData::LevelCompleted(*db->GetLevelForID(id), db->DidSolveLevel(id));
  };
  win(502);
  win(602);
  EXPECT_EQ(PlayerData::collectedValue, 10);
  EXPECT_EQ(PlayerData::next_default_level_id(), 501);
  EXPECT_EQ(PlayerData::next_insane_level_id(), 601);
  // Goes back to the default path, though 602 on the other path was won last.
  PlayerData::RestoreLevelIDToLastPlayed();
  EXPECT_EQ(PlayerData::level_id(), 501);
}

}  // namespace
}  // namespace scoopwell
