/*
 * Checks the shop's free offers, its badge on the start screen and the ways into and out of it.
 * Scripted steps move the wall clock, tap the offers and wait for the totals to change, since a
 * reward arrives only after its video. The player begins with 2 solutions, so the first free one
 * makes 3. The shop opens from its own button or when undos or solutions run out, and closing it
 * leads back to the level left behind.
 */
#include "core/game_manager.h"
#include "core/sand/sand_terrain.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "rewards/shop/rv_hint_button_script.h"
#include "rewards/shop/shop_view.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

class ShopTest : public GameFixture {
 protected:
  static ShopView& shop() { return *ShopView::instance; }
  // Digging makes this smaller and an undo makes it larger, so it shows whether the level was
  // touched.
  static float sandArea() { return GameManager::instance->sand().TotalArea(); }
  static bool hasBadge() { return StartView::instance->shopBadge->node().activeInScene(); }
};

TEST_F(ShopTest, TheFreeSolutionComesBackAtMidnightAndNoSooner) {
  // The offer taken at 23:59:40 is still gone at 23:59:59 and returns within two seconds, once
  // midnight has passed. Setting the clock back to noon of the first day does not bring it back,
  // while a date a week later does, even if the day changed in the background.
  Drive(R"(clock "2026-01-16 23:59:40"
           tap shop
           tap free-solution
           expect solutions = 3 10
           clock "2026-01-16 23:59:59"
           wait 0.2
           tap close
           tap shop
           expect controls/name lacks free-solution
           await free-solution 2
           tap free-solution
           expect solutions = 4 10
           clock "2026-01-16 12:00:00"
           tap close
           tap shop
           expect controls/name lacks free-solution
           background
           clock "2026-01-24 08:00:00"
           foreground
           await free-solution 1)");
}

TEST_F(ShopTest, TheBadgeStaysUntilTheDaysFirstVisitAndThePopupComesOnce) {
  EXPECT_FALSE(hasBadge());
  Drive("clock \"2026-01-16 09:00:00\"\nrelaunch\nwait 1.5\ntap close\nwait 1");
  EXPECT_TRUE(hasBadge());
  Drive("tap shop\ntap close");
  EXPECT_FALSE(hasBadge());
  // A day later the badge returns but the popup does not.
  Drive("clock \"2026-01-17 09:00:00\"\nrelaunch\nwait 1.5\nexpect controls/name lacks ok");
  EXPECT_TRUE(hasBadge());
}

TEST_F(ShopTest, RunningOutOfUndosOpensItAndTheLevelStaysAsItWasDug) {
  PlayerData::SetUndos(0);
  Drive("tap play\nwait 0.5\ndig 5,30 10,30\ndig 5,20 10,20");
  const float dug = sandArea();
  // With no undos left the tap opens the shop. The stroke dug while it is open must not reach the
  // sand, so the area is compared for exact equality.
  Drive("tap undo\nwait 1\ndig 30,2 35,2\ntap free-undos\nexpect undos = 5 10\nwait 1\ntap close");
  EXPECT_EQ(sandArea(), dug);
  Drive("tap undo\nexpect undos = 4");
  EXPECT_GT(sandArea(), dug);
}

TEST_F(ShopTest, AnIdleUndoButtonLeadsThereOnlyWhenEmptyAndReleasedOnIt) {
  Drive("tap play\nwait 0.5");
  const std::string press = "touch down 55 1115\n";
  const std::string tap = press + "touch up 55 1115";
  Drive(tap);
  EXPECT_FALSE(shop().active);
  PlayerData::SetUndos(0);
  // The finger goes down on the button but lifts elsewhere, which must not count as a tap.
  Drive(press + "touch move 270 1115\ntouch up 270 1115");
  EXPECT_FALSE(shop().active);
  Drive(tap);
  EXPECT_TRUE(shop().active);
}

TEST_F(ShopTest, RunningOutOfSolutionsOpensItWithAWayBackAndAWayOn) {
  PlayerData::SetSolutions(0);
  // Closing returns to level 1003; the second visit leaves by skipping, which leads on to 1004.
  Drive(R"(level 1003
           wait 1
           tap solution
           expect screen = shopView
           tap close
           expect screen = gameView
           expect level_id = 1003
           tap solution
           tap skip-level
           expect screen = gameView
           expect level_id = 1004)");
  EXPECT_FALSE(shop().active);
}

TEST_F(ShopTest, AVideoPaysEvenWhenTheShopHasGoneMeanwhile) {
  Drive("clock \"2026-01-16 09:00:00\"\ntap shop\ntap free-solution");
  // The shop is left while the video is still running, so the payment must not rely on its view.
  // The offer must also count as taken for the day.
  UIManager::StateDidChange(GameState::stageView);
  EXPECT_FALSE(shop().active);
  Drive("expect solutions = 3 10");
  EXPECT_FALSE(RVHintButtonScript::IsUntakenToday());
}

TEST_F(ShopTest, WithoutAVideoNeitherOfferStands) {
  Quit();
  UseSettings(R"({"rewarded_videos": false})");
  Launch();
  // In place of the offers come a message and a countdown, which has to show 00:04:58 within three
  // seconds.
  Drive(R"(clock "2026-01-16 09:00:00"
           tap shop
           expect texts has "No video available. Please try later."
           expect texts has 00:04:58 3
           expect controls/name lacks free-undos
           expect controls/name lacks free-solution)");
}

TEST_F(ShopTest, WhatIsSwitchedOffIsNotShown) {
  Drive(R"(set undoRV false
           set softCurrency false
           set dailyRVSolution false
           tap shop
           expect controls/name has solutions
           expect controls/name lacks coins
           expect controls/name lacks undos
           expect controls/name lacks free-undos
           expect texts lacks "Free Solution in")");
}

}  // namespace
}  // namespace scoopwell
