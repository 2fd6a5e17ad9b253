/*
 * Checks that a prize is paid exactly once, whether it comes from a chest in the world, a claim
 * popup or a video offer. The tests win the first level, open the popup, leave it in different
 * ways and compare the player's totals before and after, often across a relaunch. Payment must not
 * depend on the popup being closed properly, so some tests quit while it is still open.
 */
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/render/picture.h"
#include "platform/storage/database.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/reward_data.h"
#include "screens/game/game_view.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using rows::RewardType;

class PrizesTest : public GameFixture {
 protected:
  // Digs the ball's way to the cup, waits for the claim button and goes back, so callers end up
  // outside the level with it won.
  void WinTheFirstLevel() { Drive("tap play\nwait 1\ndig 20,40 20,11\nawait claim 10\ntap back"); }

  // Leaves the chest open with its button on screen and nothing tapped yet. The row is inserted
  // before the relaunch so that the new run starts with it.
  void OpenChest(RewardType type, const std::string& button) {
    LocalDB::instance->content().Insert(
        rows::Reward{.id = 7,
                     .level_id = 1001,
                     .reward_type = RewardType::Popup,
                     .data = R"({"title": "A present!", "body": "Stuck? Let us show you the way.",
                    "illustration": "Solutions"})"});
    Drive("relaunch");
    WinTheFirstLevel();
    // Only now, as the world puts no chest down for a type that is switched off.
    LocalDB::instance->content().Execute("UPDATE Reward SET reward_type = ?", type);
    Drive("await " + button + " 10\nwait 1\nexpect texts has \"A present!\"");
  }

  // With firstTime true the prize is paid; with false the same popup shows but adds nothing.
  static void Claim(std::string_view name, bool firstTime) {
    ClaimRewardPopupView::instance->Show(RewardData::Load(name), firstTime);
  }
};

// The solutions and undos are gains over the totals before the chest, not totals; endsOn is the
// screen expected four seconds after the button is tapped.
struct Chest {
  RewardType type;
  const char* button;
  int solutions;
  int undos;
  const char* endsOn;
};

class ChestTest : public PrizesTest, public testing::WithParamInterface<Chest> {};

TEST_P(ChestTest, PaysOnceAndHandsBackToTheStartScreen) {
  const Chest& chest = GetParam();
  const int solutions = PlayerData::solutions(), undos = PlayerData::undos();
  OpenChest(chest.type, chest.button);
  EXPECT_EQ(PlayerData::solutions(), solutions);

  Drive(std::string("tap ") + chest.button + "\nwait 4\nexpect screen = " + chest.endsOn);
  Drive("expect controls/name lacks ok");
  // The second round looks again after a relaunch: what was paid must have been saved and must not
  // be paid twice.
  for (const char* then : {"wait 0.1", "relaunch\nwait 5"}) {
    Drive(then);
    EXPECT_EQ(PlayerData::solutions(), solutions + chest.solutions);
    EXPECT_EQ(PlayerData::undos(), undos + chest.undos);
    EXPECT_EQ(PlayerData::level_id(), 1001);
  }
}

INSTANTIATE_TEST_SUITE_P(Prizes, ChestTest,
                         testing::Values(Chest{RewardType::Solutions, "ok", 1, 0, "gameView"},
                                         Chest{RewardType::Undo, "ok", 0, 3, "gameView"},
                                         Chest{RewardType::Popup, "next", 0, 0, "gameView"},
                                         Chest{RewardType::Notifications, "cancel", 0, 0,
                                               "mainView"},
                                         Chest{RewardType::Skin, "ok", 0, 0, "gameView"},
                                         Chest{RewardType::DailyMinigame, "ok", 0, 0, "mainView"}));

TEST_F(PrizesTest, QuittingAtAnOpenChestKeepsItsPrize) {
  const int solutions = PlayerData::solutions();
  OpenChest(RewardType::Solutions, "ok");
  // The button is never tapped here; the relaunch alone has to bring the solution.
  Drive("relaunch\nwait 5\nexpect controls/name lacks ok");
  EXPECT_EQ(PlayerData::solutions(), solutions + 1);
}

TEST_F(PrizesTest, AWonPrizeIsPaidOnceHoweverItsPopupEnds) {
  // The popup is closed late, closed early, or cut off by a relaunch after 0.1 s. The total is
  // read anew each round, since every round leaves the player 200 coins richer.
  for (const char* ending : {"wait 2\ntap close", "wait 0.8\ntap close", "wait 0.1\nrelaunch"}) {
    const int coins = PlayerData::coins();
    Claim("Coin200", true);
    Drive(ending);
    EXPECT_EQ(PlayerData::coins(), coins + 200) << ending;
    Claim("Coin200", false);
    Drive("wait 2\ntap close\nrelaunch");
    EXPECT_EQ(PlayerData::coins(), coins + 200) << ending;
  }
  Claim("Cat", true);
  Drive("wait 2\ntap wear");
  EXPECT_TRUE(PlayerData::HasSkin(Skin::Cat));
  EXPECT_EQ(PlayerData::skinID(), Skin::Cat);
}

TEST_F(PrizesTest, TheVideoOfferPaysASolutionAndThenWaitsItsTurn) {
  Drive("set RVOffer true\nset firstRVOfferLevel 1\nset nextRVOfferLevel 15");
  WinTheFirstLevel();
  const int solutions = PlayerData::solutions();
  Drive("wait 4\ntap play\nawait watch 3\nwait 1");
  Drive("tap watch");
  // The popup stays until the video is over, so its end is polled for, up to 40 s.
  ASSERT_TRUE(driver().Until([] { return !ClaimRewardPopupView::instance->active; }, 40));
  EXPECT_EQ(PlayerData::solutions(), solutions + 1);
  // The first offer level 1 plus the step of 15 gives 16, so the next visit to a level shows no
  // offer.
  EXPECT_EQ(GameView::nextRVLevel(), 16);
  Drive("tap back\nwait 2\ntap play\nwait 2\nexpect controls/name lacks watch");
}

TEST_F(PrizesTest, PrizesDescribeThemselvesByNumber) {
  EXPECT_EQ(RewardData::Load("Hint1")->GetName(), "1 Solution");
  EXPECT_EQ(RewardData::Load("Undo10")->GetDescription(), "You got 10 Free Undos");
  // Coins keep their plural even for a count of 1.
  EXPECT_EQ(CountedRewardData(RewardPrize::coin, 1).GetDescription(), "You got 1 Free Coins");
  EXPECT_EQ(RewardData::Load("Cat")->GetDescriptionRV(), "Watch a video for 1 Free Cat");
  // An amount that is not among the prizes loads as nothing.
  EXPECT_FALSE(RewardData::Load("Coin7"));
  for (const char* name : {"Coin500", "Hint3", "Undo1"}) {
    EXPECT_TRUE(Picture::Find(RewardData::Load(name)->GetSprite())) << name;
    EXPECT_TRUE(Picture::Find(RewardData::Load(name)->GetSpriteOutLine())) << name;
  }
}

}  // namespace
}  // namespace scoopwell
