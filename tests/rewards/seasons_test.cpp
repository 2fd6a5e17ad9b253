/*
 * Checks the Halloween look and the hidden reward of the menu level. A trick is a flag with an
 * expiry on the game clock that darkens the level until time runs out or the settings open; the
 * reward comes from digging the menu level's ball into its cup and is paid once. Each test
 * launches the game itself, so that settings can be changed first.
 */
#include "rewards/seasons/seasons.h"

#include "core/game_globals.h"
#include "core/level/level_look.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/date_time.h"
#include "platform/base/time.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

// The strokes that dig the menu level's ball into its cup.
constexpr const char* kMenuSolve =
    "set startViewOn false\ntap settings\ntap close\nwait 2\n"
    "dig 7.5,12.5 14,11.4 22,10.2 29,9 32,8.5 33.5,8\n";

class SeasonsTest : public LevelFixture {
 protected:
  void SetUp() override {}
  static Seasons& seasons() { return game().seasons(); }
  // A black first background colour stands for the whole dark look.
  static bool LooksLikeHalloween() { return game().backgroundColor1 == kBlack; }
};

TEST_F(SeasonsTest, HalloweenIsOnTheLastTwoDaysOfOctober) {
  Launch();
  struct Case {
    DateTime day;
    bool halloween;
  };
  // The days lie close round both edges: the last second of 29 October is out, midnight of the
  // 30th is in, and midnight of 1 November is out again.
  for (auto [day, halloween] :
       {Case{DateTime(2026, 10, 29, 23, 59, 59), false}, Case{DateTime(2026, 10, 30), true},
        Case{DateTime(2026, 10, 31, 23, 59), true}, Case{DateTime(2026, 11, 1), false},
        Case{DateTime(2026, 12, 31), false}}) {
    // Cleared so that a true can come only from the check below.
    GameGlobals::halloween = false;
    WallClock::Get().Set(day);
    Seasons::checkIfHalloween();
    EXPECT_EQ(GameGlobals::halloween, halloween) << day.ToString();
  }
}

TEST_F(SeasonsTest, ATrickDarkensAnyLevelUntilItsTimeIsUp) {
  Launch();
  Drive("level 1001");
  seasons().halloweenTrick = true;
  // Ten seconds from now: after 9 s the trick still holds, after 10.5 s it is over.
  seasons().halloweenTrickExpireTime = Time::Get().now() + 10;
  ApplyLevelLook(game());
  EXPECT_TRUE(LooksLikeHalloween());
  Drive("wait 9");
  EXPECT_TRUE(seasons().halloweenTrick);
  Drive("wait 1.5");
  EXPECT_FALSE(seasons().halloweenTrick);
  EXPECT_FALSE(LooksLikeHalloween()) << "the normal look is back";
}

TEST_F(SeasonsTest, OpeningTheSettingsEndsATrick) {
  Launch();
  Drive("level 1001");
  seasons().halloweenTrick = true;
  // An hour ahead, so that time cannot be what ends the trick here.
  seasons().halloweenTrickExpireTime = Time::Get().now() + 3600;
  UIManager::StateDidChange(GameState::settingsView);
  Drive("wait 0.1");
  EXPECT_FALSE(seasons().halloweenTrick);
  EXPECT_FALSE(LooksLikeHalloween());
}

TEST_F(SeasonsTest, TheTreatGivesItsSolutionOnceAndKeepsTheNormalLook) {
  Launch();
  GameGlobals::halloween = true;
  Drive(kMenuSolve);
  Drive("await ok 6\ntap cancel\ntap ok");
  // The player starts with 2 solutions, and the treat adds 1.
  EXPECT_EQ(PlayerData::solutions(), 3);
  EXPECT_FALSE(seasons().halloweenTrick);
  // Again: nothing more, but the menu is built anew in its normal look.
  seasons().TreatButtonTapped();
  Drive("wait 1");
  EXPECT_EQ(PlayerData::solutions(), 3);
  EXPECT_FALSE(LooksLikeHalloween());
}

TEST_F(SeasonsTest, AnAnsweredPopupIsPaidEvenWhenTheGameIsKilledFirst) {
  Launch();
  LocalDB::instance->content().InsertOrReplace(rows::AppConfig{"easter_egg_reward", "5"});
  Drive(kMenuSolve);
  Drive("await ok 6");
  Drive("expect texts has \"Your reward is 5 new solutions!\"");
  // No button is tapped: the popup is still open when the game restarts, yet the reward is paid, 2
  // + 5 = 7.
  Drive("relaunch\nwait 1");
  EXPECT_EQ(PlayerData::solutions(), 7);
}

TEST_F(SeasonsTest, TheRegionalEditionHasNoEasterEgg) {
  UseSettings(R"({"regional_edition": true})");
  Launch();
  Drive(kMenuSolve);
  // Waiting for the ball to be in the cup proves that the level was solved, so the missing popup
  // is down to the edition.
  Drive("expect balls/0/inBasket = true 6\nwait 2");
  Drive("expect controls/name lacks ok");
  EXPECT_EQ(PlayerData::solutions(), 2);
}

}  // namespace
}  // namespace scoopwell
