/*
 * Checks the reward ladder from its thresholds to the paid prize. A visit counts the shown
 * experience up from ladderExp to the player's XP and unlocks each rung it passes. When the count
 * is over, a popup for each unclaimed prize follows, one at a time. Progress is stored as it
 * happens, so the tests can break off a visit and look at what the next one offers. Most of them
 * put a small ladder in place of the packaged one and set the stored progress before opening the
 * screen.
 */
#include <gmock/gmock.h>

#include "core/camera/level_camera_script.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "rewards/ladder/content_ladder_world_controller.h"
#include "rewards/ladder/reward_ladder_data.h"
#include "rewards/ladder/reward_ladder_entry.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/prize_card.h"
#include "rewards/skins/skin.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using State = RewardLadderEntry::RewardEntryState;

// A ladder of a few rungs, lowest first.
RewardLadderData MakeLadder(std::initializer_list<std::pair<const char*, int>> rungs) {
  RewardLadderData ladder;
  for (const auto& [prize, threshold] : rungs) {
    // Prizes and thresholds are two lists matched by position, so both must grow together.
    ladder._rewardDatas.push_back(RewardData::Load(prize));
    ladder.levels.push_back(threshold);
  }
  return ladder;
}

class LadderTest : public GameFixture {
 protected:
  static ContentLadderWorldController& ladder() { return *ContentLadderWorldController::Instance; }
  static ClaimRewardPopupView& popup() { return *ClaimRewardPopupView::instance; }

  // Stands in for the packaged ladder until the scene is made again.
  void UseLadder(RewardLadderData data) {
    // The controller gets only a pointer, so the data is kept in the fixture, where it outlives
    // the call.
    ladder_ = std::move(data);
    ladder().ladderData = &ladder_;
  }

  // xp is what the player has earned, counted is how much of it the ladder has already shown, and
  // unlocked is the number of rungs reached. The claimed count is set to the same number, so no
  // old prize is waiting.
  static void SetProgress(int xp, int counted, int unlocked) {
    PlayerData::SetXP(xp);
    PlayerData::SetLadderExp(counted);
    PlayerData::SetRewardUnlockedIndex(unlocked);
    Preferences::Get().SetInt("LadderClaimed", unlocked);
  }

  void OpenLadder() { Drive("tap ladder\nexpect screen = rewardLadderView"); }

  // Closes each claim popup as it comes, and lists what they showed.
  std::vector<std::string> ClaimAll() {
    std::vector<std::string> shown;
    // The loop ends when no popup has come for 4 s, so a claim that never arrives shows up as a
    // shorter list and not as a hang.
    while (driver().Until([] { return popup().active; }, 4)) {
      shown.push_back(popup().card->title->text());
      Drive("wait 0.6\ntap close");
    }
    return shown;
  }

  RewardLadderEntry& Entry(int index) {
    // Entries are looked up by their own index, so the tests do not depend on the order in which
    // they were created.
    for (RewardLadderEntry* entry : ladder().instantiatedEntries) {
      if (entry->entryIndex == index) return *entry;
    }
    throw std::out_of_range("no such rung");
  }

  RewardLadderData ladder_;
};

TEST(LadderDataTest, ThresholdsGrowByAWideningStep) {
  RewardLadderData ladder =
      MakeLadder({{"Coin100", 0}, {"Hint1", 0}, {"Undo1", 0}, {"Coin200", 0}, {"Cat", 0}});
  // The steps after the first rung are 200, 300, 400 and 500, so 100 leads to 300, 600, 1000 and
  // 1500. The zeros given above are overwritten.
  ladder.firstRewardLevel = 100;
  ladder.SetupLadderLevels();
  EXPECT_THAT(ladder.Levels(), testing::ElementsAre(100, 300, 600, 1000, 1500));
  // A second run must replace the thresholds and not append five more.
  ladder.SetupLadderLevels();
  EXPECT_EQ(ladder.Levels().size(), 5);

  // The packaged thresholds are those that its settings make.
  const RewardLadderData& packaged = RewardLadderData::Packaged();
  RewardLadderData again = packaged;
  again.SetupLadderLevels();
  EXPECT_EQ(again.Levels(), packaged.Levels());
  EXPECT_GE(packaged.RewardDatas().size(), 15);
  EXPECT_EQ(packaged.Levels().size(), packaged.RewardDatas().size());
}

TEST_F(LadderTest, AGainPassingThreeRungsUnlocksThemOnThreeFramesAndPaysThemInTurn) {
  UseLadder(MakeLadder({{"Coin100", 100}, {"Hint2", 300}, {"Undo3", 600}, {"Coin500", 1000}}));
  // 700 passes the rungs at 100, 300 and 600 but not the one at 1000.
  SetProgress(700, 0, 0);
  std::vector<std::int64_t> frames;
  ContentLadderWorldController::OnRewardIndexUnlocked.Subscribe(
      &ladder(), [&](int) { frames.push_back(Time::Get().frame()); });
  const int coins = PlayerData::coins(), solutions = PlayerData::solutions();
  const int undos = PlayerData::undos();

  OpenLadder();
  ASSERT_TRUE(driver().Until([] { return popup().active; }, 4));
  EXPECT_THAT(frames, testing::SizeIs(3));
  // The set drops equal frame numbers, so a size of 3 means that no two rungs were unlocked on the
  // same frame.
  EXPECT_EQ(std::set(frames.begin(), frames.end()).size(), 3);
  EXPECT_TRUE(ladder().expRoutineRunning());
  // The second waits for the first to be closed.
  Drive("wait 3");
  EXPECT_EQ(popup().card->title->text(), "100 Coins");
  // The second prize must not be paid while the first popup is still open.
  EXPECT_EQ(PlayerData::solutions(), solutions);

  EXPECT_THAT(ClaimAll(), testing::ElementsAre("100 Coins", "2 Solutions", "3 Undos"));
  EXPECT_EQ(PlayerData::coins(), coins + 100);
  EXPECT_EQ(PlayerData::solutions(), solutions + 2);
  EXPECT_EQ(PlayerData::undos(), undos + 3);
  EXPECT_EQ(PlayerData::rewardUnlockedIndex(), 3);
  EXPECT_EQ(PlayerData::ladderExp(), 700);
  EXPECT_FALSE(ladder().expRoutineRunning());
  EXPECT_EQ(RewardLadderView::instance->experienceLabel->text(), "700");
  EXPECT_FALSE(RewardLadderView::HasUnlockedPrize());
}

TEST_F(LadderTest, APopupClosedByAnotherScreenLetsTheClaimsGoOn) {
  UseLadder(MakeLadder({{"Coin100", 100}, {"Hint1", 300}}));
  SetProgress(400, 0, 0);
  OpenLadder();
  ASSERT_TRUE(driver().Until([] { return popup().active; }, 4));
  // Hide closes the popup without its close button. The routine that waits for it must notice this
  // too, or the second prize would never come.
  popup().Hide();
  EXPECT_THAT(ClaimAll(), testing::ElementsAre("1 Solution"));
  EXPECT_FALSE(ladder().expRoutineRunning());
  EXPECT_EQ(PlayerData::ladderExp(), 400);
}

TEST_F(LadderTest, AGainLastsLongerTheMoreItCounts) {
  struct Case {
    int from, to;
    float seconds;
  };
  // The first rung counts as unlocked and the second is far out of reach, so no popup adds to the
  // time measured.
  UseLadder(MakeLadder({{"Coin100", 100}, {"Coin200", 90000}}));
  for (const Case& c : {Case{1000, 5000, 2}, Case{1000, 1200, 1.55f}}) {
    SetProgress(c.to, c.from, 1);
    ladder().ShowLadder();
    ASSERT_TRUE(driver().Until([] { return ladder().expRoutineRunning(); }, 1));
    // The gain must still run 0.05 s before the expected time and be over 0.05 s after it.
    driver().Wait(c.seconds - 0.05f);
    EXPECT_TRUE(ladder().expRoutineRunning()) << c.to;
    driver().Wait(0.1f);
    EXPECT_FALSE(ladder().expRoutineRunning()) << c.to;
    EXPECT_EQ(PlayerData::ladderExp(), c.to);
  }
  // With nothing new, nothing counts.
  ladder().ShowLadder();
  Drive("wait 0.6");
  EXPECT_FALSE(ladder().expRoutineRunning());
}

TEST_F(LadderTest, WithEveryRungUnlockedAGainEndsAtOnceEvenWhenTimeStandsStill) {
  UseLadder(MakeLadder({{"Coin100", 100}, {"Hint1", 300}}));
  // Both rungs are unlocked already, so the gain from 500 to 900 has no prize to stop for.
  SetProgress(500, 300, 2);
  OpenLadder();
  Drive("wait 1");
  PlayerData::SetXP(900);
  Time::Get().SetScale(0);
  // No frame runs before the scale is set back, so the gain has to finish inside this call.
  // Waiting for scaled time would leave the routine running.
  ladder().DoExperienceGain();
  Time::Get().SetScale(1);
  EXPECT_FALSE(ladder().expRoutineRunning());
  EXPECT_EQ(RewardLadderView::instance->experienceLabel->text(), "900");
  EXPECT_EQ(PlayerData::ladderExp(), 900);
  Drive("wait 1");
  EXPECT_FALSE(popup().active);
  EXPECT_FALSE(ladder().CanUnlockNextReward());
}

TEST_F(LadderTest, ABoughtSkinIsPaidAsCoinsAndAWonOneStaysASkin) {
  UseLadder(MakeLadder({{"Cat", 100}, {"Fox", 200}}));
  PlayerData::AddSkin(Skin::Cat);
  PlayerData::AddSkin(Skin::Fox);
  // Both skins are owned, but only Fox is also marked as earned. Cat therefore counts as bought,
  // and its rung turns into 100 coins.
  PlayerData::AddEarnedSkins(Skin::Fox);
  SetProgress(250, 0, 0);
  const int coins = PlayerData::coins();
  OpenLadder();
  Drive("wait 0.2");
  EXPECT_EQ(Entry(0).node().name(), "100 Coins");
  EXPECT_EQ(Entry(1).node().name(), "Fox");
  EXPECT_THAT(ClaimAll(), testing::ElementsAre("100 Coins", "Fox"));
  // Only the replaced rung pays coins, as the Fox popup adds none.
  EXPECT_EQ(PlayerData::coins(), coins + 100);
}

TEST_F(LadderTest, RungsAlternateSidesFromTheTopAndOnlyUnlockedOnesOpen) {
  UseLadder(MakeLadder({{"Coin100", 100}, {"Hint1", 300}, {"Undo3", 600}}));
  SetProgress(100, 100, 1);
  OpenLadder();
  Drive("wait 1");
  // Sides are counted from the top rung, which lies on the right. With three rungs, 2 and 0 are on
  // the right and 1 is on the left, where its pointer is mirrored.
  EXPECT_GT(Entry(2).iconPointer->localPosition().x, 0);
  EXPECT_LT(Entry(1).iconPointer->localPosition().x, 0);
  EXPECT_GT(Entry(0).iconPointer->localPosition().x, 0);
  EXPECT_EQ(Entry(1).expPointer->scale().x, -1);
  EXPECT_EQ(Entry(0).rewardState, State::Unlocked);
  EXPECT_EQ(Entry(1).rewardState, State::Locked);
  EXPECT_FALSE(Entry(0).rewardIconMask->enabled());
  EXPECT_TRUE(Entry(1).rewardIconMask->enabled());

  // A locked rung only bounces.
  const int coins = PlayerData::coins();
  Entry(1).EntryClicked();
  EXPECT_EQ(Entry(1).buttonAnimator->state(), "BigBounce");
  Drive("wait 1");
  EXPECT_FALSE(popup().active);
  // An unlocked one shows its prize again, and pays nothing.
  Entry(0).EntryClicked();
  Drive("wait 1");
  EXPECT_TRUE(popup().active);
  Drive("tap close\nwait 1");
  EXPECT_EQ(PlayerData::coins(), coins);
}

TEST_F(LadderTest, ATapDuringTheGainIsIgnoredAndTheFirstOneAfterShowsTheNewPrize) {
  UseLadder(MakeLadder({{"Coin100", 100}, {"Hint1", 3000}}));
  // The count from 0 to 2000 is still running 0.7 s after the ladder opens, and it passes only the
  // rung at 100.
  SetProgress(2000, 0, 0);
  OpenLadder();
  Drive("wait 0.7");
  ASSERT_TRUE(ladder().expRoutineRunning());
  // The animator is put into a known state, so that a bounce from the ignored tap would show.
  Entry(1).buttonAnimator->Play("Idle");
  Entry(1).EntryClicked();
  EXPECT_EQ(Entry(1).buttonAnimator->state(), "Idle");

  ClaimAll();
  // Claiming the prize does not clear the new mark. The first tap on the rung does.
  EXPECT_EQ(Entry(0).rewardState, State::NewlyUnlocked);
  const int coins = PlayerData::coins();
  Entry(0).EntryClicked();
  Drive("wait 1");
  EXPECT_TRUE(popup().active);
  EXPECT_EQ(Entry(0).rewardState, State::Unlocked);
  // The relaunch shows that the prize seen again was not left unclaimed and paid a second time.
  Drive("tap close\nwait 1\nrelaunch\nwait 1");
  EXPECT_EQ(PlayerData::coins(), coins);
}

// Quitting at any moment between a rung's unlock and the end of its popup leaves its prize paid
// once.
TEST_F(LadderTest, APrizeUnlockedBeforeAQuitIsOfferedOnTheNextVisit) {
  // The visit is broken off once by a restart and once by leaving the screen.
  for (const char* quit : {"relaunch", "tap back"}) {
    PlayerData::SetCoins(0);
    SetProgress(150, 0, 0);
    OpenLadder();
    // The rung at 100 is passed early in the count, and its popup comes after it.
    Drive("wait 0.9");
    // The unlocked rung is stored already while its coins are not yet paid, which is the gap this
    // test is about.
    ASSERT_EQ(PlayerData::rewardUnlockedIndex(), 1) << quit;
    ASSERT_FALSE(popup().active);
    Drive(quit);
    Drive("wait 1");
    EXPECT_EQ(PlayerData::coins(), 0) << quit;
    EXPECT_TRUE(RewardLadderView::HasUnlockedPrize()) << quit;

    OpenLadder();
    EXPECT_THAT(ClaimAll(), testing::ElementsAre("100 Coins")) << quit;
    EXPECT_EQ(PlayerData::coins(), 100) << quit;
    // After the claim, neither leaving nor restarting may offer the prize again.
    Drive("tap back\nwait 0.5\nrelaunch\nwait 1");
    OpenLadder();
    EXPECT_THAT(ClaimAll(), testing::IsEmpty()) << quit;
    EXPECT_EQ(PlayerData::coins(), 100) << quit;
    Drive("tap back\nwait 0.5");
  }
}

TEST_F(LadderTest, AWaitingPrizeSendsThePlayerToTheLadderOnlyUntilItHasBeenSeen) {
  struct Case {
    const char* tuning;
    int seen;
    int level_id;
    bool exits;
    bool toLadder;
  };
  LocalDB& db = *GameManager::instance->localDB;
  // 1015 ends the first stage, which sends the player back to the start screen in any case.
  for (const Case& c : {Case{"set XPLadder false", 0, 1000, false, false},
                        Case{"set XPLadder true", 1, 1000, false, false},
                        Case{"set XPLadder true", 0, 1000, true, true},
                        Case{"set XPLadder false", 0, 1015, true, false},
                        Case{"set XPLadder true", 0, 1015, true, true}}) {
    Drive(c.tuning);
    SetProgress(100, 0, 0);
    Preferences::Get().SetInt(RewardLadderView::kSeenKey, c.seen);
    Drive("level " + std::to_string(c.level_id) + "\nwait 0.5");
    // What the case before left behind is cleared, so each answer comes from this case alone.
    PlayerData::nextLevelInfo.reset();
    StartView::instance->showLadderPopup = false;
    const auto next = db.FindNextLevelInfo(c.level_id, true);
    ASSERT_TRUE(next);
    // The next level must bring no reward of its own, and only 1015 may unlock a stage. Otherwise
    // the player could be sent back for a reason the case does not name.
    ASSERT_FALSE(db.GetRewardForLevel(next->level_id));
    ASSERT_EQ(next->stageWillBeUnlocked, c.level_id == 1015);
    EXPECT_EQ(GameManager::instance->CheckExitToStartView(true), c.exits)
        << c.tuning << c.seen << c.level_id;
    EXPECT_EQ(StartView::instance->showLadderPopup, c.toLadder) << c.tuning << c.seen << c.level_id;
  }
  StartView::instance->showLadderPopup = false;
  // Seeing the ladder with a prize waiting is enough, for this prize and every later one.
  Drive("tap back\nwait 0.5");
  OpenLadder();
  EXPECT_EQ(Preferences::Get().GetInt(RewardLadderView::kSeenKey), 1);
  ClaimAll();
  // More XP makes another prize wait, but the stored mark keeps the player from being sent to it.
  PlayerData::SetXP(5000);
  EXPECT_TRUE(RewardLadderView::HasUnlockedPrize());
  EXPECT_FALSE(RewardLadderView::ShouldJumpToLadder());
}

TEST_F(LadderTest, TheStartScreensLadderButtonWearsABadgeWhileAPrizeWaits) {
  struct Case {
    const char* tuning;
    int xp;
    bool button, badge;
  };
  const StartView& start = *StartView::instance;
  // The packaged ladder's first rung lies above 50 and no higher than 100, so only the second and
  // third cases have a prize waiting.
  for (const Case& c :
       {Case{"set XPLadder true", 50, true, false}, Case{"set XPLadder true", 100, true, true},
        Case{"set XPLadder false", 100, false, false}}) {
    Drive(c.tuning);
    SetProgress(c.xp, 0, 0);
    // Leaving the start screen and coming back makes it look at the tuning and the progress again.
    UIManager::StateDidChange(GameState::stageView);
    UIManager::StateDidChange(GameState::mainView);
    EXPECT_EQ(start.xpLadderButton->activeInScene(), c.button) << c.tuning << c.xp;
    EXPECT_EQ(start.ladderBadge->node().activeInScene(), c.badge) << c.tuning << c.xp;
  }
}

TEST_F(LadderTest, TheFingerMovesTheViewTwiceAsFarAndItGlidesOnAfterwards) {
  OpenLadder();
  Drive("wait 1");
  // The view starts well up the ladder, which leaves it room to move down.
  ladder().UpdateCameraYPos(20);
  ladder().scrollUpdateCamera = true;
  const Camera& camera = *ladder().camera->cam;
  const Node& group = *ladder().camGroup;
  const auto screenOf = [&](Vec3 world) { return Vec2(camera.WorldToScreen(world)); };

  // One world unit up on the ladder's plane, as it lies before the view moves.
  std::vector<Vec2> path;
  // The touch points are worked out before the first touch, because the same world points would
  // land elsewhere on the screen once the view has moved.
  for (int i = 0; i <= 4; ++i) path.push_back(screenOf(group.position() + Vec3(0, 0.25f * i, 0)));
  driver().Touch(TouchPhase::Began, path[0]);
  const float before = group.position().y;
  for (int i = 1; i <= 4; ++i) driver().Touch(TouchPhase::Moved, path[i]);
  // The finger goes up by 1 unit in four steps of 0.25, and the view goes down by 2.
  EXPECT_NEAR(group.position().y, before - 2, 0.05f);
  const float lastStep = ladder().moveY;
  driver().Touch(TouchPhase::Ended, path[4]);
  // Lifting the finger slows the last step to 95 %, and the next frame slows it again before
  // moving. A last step of about -0.5 becomes -0.475 and then moves the view by about -0.451.
  EXPECT_NEAR(ladder().moveY, lastStep * 0.95f, 0.01f);
  const float released = group.position().y;
  driver().RunFrames(1);
  EXPECT_NEAR(group.position().y, released + lastStep * 0.95f * 0.95f, 0.01f);
}

}  // namespace
}  // namespace scoopwell
