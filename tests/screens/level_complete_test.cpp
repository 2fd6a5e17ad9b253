/*
 * Wins levels and follows the screen that comes after: the reward and its payment, the wallets,
 * the texts of a minigame's result and the request for a rating. Win stores the difficulty, enters
 * the level, ends it through the game and waits until the screen stands. Taps then set off the
 * payment, and the totals in PlayerData are compared after the count has had time to end. A last
 * test, which needs no game, checks the upper casing used for titles.
 */
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/text_forms.h"
#include "editor/rating/level_rating_request.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "screens/effects/star_party.h"
#include "screens/results/level_complete_view.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class LevelCompleteTest : public LevelFixture {
 protected:
  // The chests on the path lead back to the start screen; these tests follow the path onwards.
  void SetUp() override {
    // The base has to run first, because the game and its database must be there before the
    // rewards can be deleted.
    LevelFixture::SetUp();
    game().localDB->content().Execute("DELETE FROM Reward");
  }

  static LevelCompleteView& view() { return *LevelCompleteView::instance; }

  void Win(int level_id, int difficulty = 1) {
    LocalDB::Level row = game().localDB->GetLevelForID(level_id).value();
    row.difficulty = difficulty;
    // Written back before the level is entered, so that the level is loaded with the new
    // difficulty.
    game().localDB->UpdateLevel(row);
    Drive(fmt::format("level {}\nwait 0.1", level_id));
    game().LevelCompleted();
    Drive("wait 1.2");
  }
};

TEST_F(LevelCompleteTest, TheRewardFollowsDifficultyCurrencyAndMultiplier) {
  // Both sums are compared in each case, so a reward paid in the wrong currency, or in both, fails
  // as well.
  struct Case {
    const char* tuning;
    int difficulty, winsBefore;
    const char* button;
    int coins, xp;
  };
  // The news of a first ladder prize would cover the next level's screen.
  Preferences::Get().SetInt("HasSeenLadder", 1);
  int level_id = 1000;
  for (const Case& c : {Case{"set XPLadder false", 3, 0, "claim", 300, 0},
                        Case{"set XPLadder false", 2, 5, "multiply", 450, 0},
                        Case{"set XPLadder true", 4, 23, "multiply", 0, 1200},
                        Case{"set leaderboard true", 2, 12, "multiply", 0, 200}}) {
    Drive(c.tuning);
    PlayerData::SetCoins(0);
    PlayerData::SetXP(0);
    // The stored index is one less than the number of wins, so a player without a win starts at
    // -1.
    Preferences::Get().SetInt("multiplierIndex", c.winsBefore - 1);
    Win(level_id, c.difficulty);
    // Taking the reward leads on to the next level, which is why the id is raised here and the
    // next round wins the level that this one has opened.
    Drive(fmt::format("tap {}\nuntil level_id {} 12", c.button, ++level_id));
    EXPECT_EQ(std::pair(PlayerData::coins(), PlayerData::xp()), std::pair(c.coins, c.xp))
        << level_id;
  }
}

TEST_F(LevelCompleteTest, AnEarnedRewardIsPaidOnceHoweverItsCountIsCutShort) {
  int level_id = 1000;
  // The count is broken off by leaving the screen, by entering another level or by a relaunch. The
  // waits of 3.2 s let the video finish first, so that the reward has been earned.
  for (const char* script : {"tap claim\ntap back", "tap multiply\nwait 3.2\ntap back",
                             "tap multiply\nlevel 1000", "tap multiply\nwait 3.2\nrelaunch"}) {
    PlayerData::SetXP(0);
    Win(level_id++);
    Drive(script + std::string("\nwait 6"));
    // The id has already been raised, so 1001 marks the first round: its plain claim pays 50, and
    // the multiplied rounds pay 100. The six seconds before give a second payment time to show.
    EXPECT_EQ(PlayerData::xp(), level_id == 1001 ? 50 : 100) << script;
    EXPECT_FALSE(view().active);
    EXPECT_EQ(view().rewardParty->parentTRN->childCount(), 0);
  }
}

TEST_F(LevelCompleteTest, AClosedVideoKeepsTheOfferAndAClaimEndsIt) {
  Drive("set dailyMinigame false");  // The buttons then stay during the count.
  Win(1000);
  // A video closed after one second pays nothing, and the claim button must still be there for the
  // next script.
  Drive("tap multiply\nwait 1\ntap close\nwait 1\nexpect xp = 0");
  // The second claim and the late multiply must add nothing: 50 is a single plain reward, and the
  // level moves on by one.
  Drive("tap claim\ntap claim\ntap multiply\nwait 6\nexpect xp = 50\nexpect level_id = 1001");
}

TEST_F(LevelCompleteTest, TheExperienceWalletLeadsToTheLadderWhileThereIsOne) {
  // With the leaderboard on, the experience wallet is there to tap although there is no ladder to
  // open.
  Drive("set XPLadder false\nset leaderboard true");
  Win(1000);
  Drive("tap xp\nexpect screen = levelCompletedView");
  Drive("set XPLadder true\nset leaderboard false");
  Win(1001);
  Drive("tap xp\nexpect screen = rewardLadderView");
}

TEST_F(LevelCompleteTest, TheWalletCountsFromWhatItShows) {
  Win(1000);
  const Text& label = *view().XPButton->GetInChildren<Text>();
  PlayerData::SetXP(1000);
  // Stops partway through the count, so that the next change arrives while the label is still
  // moving.
  Drive("wait 0.3");
  const int midway = std::stoi(label.text());
  EXPECT_THAT(midway, testing::AllOf(testing::Gt(600), testing::Lt(900)));
  PlayerData::SetXP(10);
  // The new total must not make the label jump. It goes on from the number it shows, and runs down
  // to 10 from there.
  EXPECT_EQ(std::stoi(label.text()), midway);
  Drive("wait 0.8");
  EXPECT_EQ(label.text(), "10");
}

TEST_F(LevelCompleteTest, ALevelOpenedByALinkPaysNothingAndLeadsNowhere) {
  Drive("link scoopwell://play?level_id=1002\nuntil level_id 1002 3");
  game().LevelCompleted();
  Drive("wait 2\nexpect texts has \"WELL DONE!\"");
  // Neither a reward nor a way onwards is offered, so back is the way out, and it ends at the
  // start screen.
  Drive("expect controls/name lacks claim\nexpect controls/name lacks continue\ntap back");
  EXPECT_EQ(UIManager::state, GameState::mainView);
}

TEST_F(LevelCompleteTest, AMinigameResultSaysHowItWent) {
  struct Case {
    int score, best;
    bool firstSolve;
    const char *title, *message;
  };
  Drive("tap play");
  // Changes the type of the level already loaded, so the test needs no basketball level of its
  // own.
  game().levelData->levelType = LevelType::basketball;
  // One second on, the countdown to the next daily game.
  const char* tomorrow = "A new daily basketball level will be released in 23:59:";
  // The goal is 12: a score of 9 misses it, 12 reaches it for the first time, 12 again equals the
  // best without beating it, and 14 beats it.
  for (const Case& c :
       {Case{9, 0, false, "NICE TRY!", "You scored 9. You need 12 to complete."},
        Case{12, 9, true, "WELL DONE!", tomorrow}, Case{12, 12, false, "WELL DONE!", tomorrow},
        Case{14, 12, false, "FANTASTIC!", "You scored a new personal best."}}) {
    UIManager::instance->MinigameCompleted(1000);
    view().SetupMinigameResult(c.score, c.best, 12, c.firstSolve, 0, 1000);
    Drive("wait 1.2");
    EXPECT_EQ(view().title->text(), c.title);
    EXPECT_THAT(view().minigameLabel->text(), testing::StartsWith(c.message));
    // A repeated win pays nothing, even with a new personal best.
    EXPECT_EQ(view().rewardView->active(), c.firstSolve);
    if (c.firstSolve) Drive("tap claim\nwait 0.5\nexpect xp = 200");
    Drive("expect controls/name has retry\nexpect controls/name lacks continue");
  }
}

TEST_F(LevelCompleteTest, SpaceAsksForTheRatingOfAnyLevelButOnlyOnThisScreen) {
  LevelRatingRequest& rating = *LevelRatingRequest::instance;
  Drive("level 1001\nwait 0.1\nkey space\nwait 0.1");
  EXPECT_FALSE(rating.node().active()) << "asked for during play";
  // A live level and a new player: the screen does not ask by itself.
  Win(1001);
  EXPECT_FALSE(rating.node().active());
  Drive("key space\nwait 0.1");
  EXPECT_TRUE(rating.node().activeInScene());
  EXPECT_EQ(rating.level_id, 1001);
}

TEST(TextFormsTest, TitlesAreUpperCasedInEveryAlphabet) {
  // The division sign sits among the small accented letters of Latin-1, with the multiplication
  // sign 0x20 below it, so shifting that whole range would change it. Signs and scripts without
  // case must come through as they are.
  EXPECT_EQ(ToUpper("¡Très schön! Всё отлично ÷ 完成"), "¡TRÈS SCHÖN! ВСЁ ОТЛИЧНО ÷ 完成");
}

}  // namespace
}  // namespace scoopwell
