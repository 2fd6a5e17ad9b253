/*
 * Plays levels through scripted input and checks what surrounds the board during play: undo, the
 * offer to skip, the tutorial hand, and the set-up of a level entered from another one. Each test
 * hands Drive a script of taps, digs, waits and expectations, then reads the live objects where a
 * script cannot look. The area of the sand tells whether a stroke has been taken back. Tests that
 * depend on other settings quit the running game, set them and launch again, in that order.
 */
#include "screens/game/game_view.h"

#include "core/sand/sand_terrain.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/device.h"
#include "platform/ui/rect_transform.h"
#include "play/ball/ball_script.h"
#include "screens/game/skip_button.h"
#include "screens/game/tutorial_hand_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class GameViewTest : public LevelFixture {
 protected:
  static SkipButton& skip() { return *GameView::instance->skipButton; }
  static Node& hand() { return TutorialHandScript::instance->handTRN->node(); }
  static float sandArea() { return game().sand().TotalArea(); }
};

// The area is recorded before each stroke, so that every undo can be matched with the state it has
// to bring back.
TEST_F(GameViewTest, UndoSpendsOneForEachStrokeButTheFirst) {
  Drive("tap play\nwait 0.5\nexpect controls/name lacks undo");
  const float whole = sandArea();
  Drive("dig 5,30 10,30");
  const float afterFirst = sandArea();
  Drive("dig 5,20 10,20");
  const float afterSecond = sandArea();
  Drive("dig 30,30 35,30");

  // One undo pays for the third stroke, which brings the area back to afterSecond. The second tap
  // must change neither the count nor the sand.
  PlayerData::SetUndos(1);
  for (int tap = 0; tap < 2; ++tap) {  // The second finds none left, and opens the shop.
    Drive("tap undo\nexpect undos = 0\nexpect texts has 0");
    EXPECT_NEAR(sandArea(), afterSecond, 0.1f);
  }
  // The shop has to be closed before undo can be tapped again. This one pays for the second
  // stroke; the tap after it finds a count of 0 and still takes back the first stroke, as that one
  // is free.
  PlayerData::SetUndos(1);
  Drive("tap close\ntap undo");
  EXPECT_NEAR(sandArea(), afterFirst, 0.1f);
  Drive("tap undo\nwait 0.1\nexpect undos = 0\nexpect controls/name lacks undo");
  EXPECT_NEAR(sandArea(), whole, 0.1f);

  // A restart has to bring back the whole sand as well, and leave no stroke to undo.
  Drive("dig 5,30 10,30\ntap restart\nwait 0.1\nexpect controls/name lacks undo");
  EXPECT_NEAR(sandArea(), whole, 0.1f);
}

TEST_F(GameViewTest, OnlyARestartedLevelThatBarsTheWayCanBeSkipped) {
  LocalDB& db = *game().localDB;
  // Asks 200 times because the answer may differ from call to call: 0 or 200 means a settled
  // answer, a number between them a chance. The level stays the current one afterwards.
  const auto offersIn200 = [](int level_id) {
    PlayerData::SetLevelID(level_id);
    int offers = 0;
    for (int i = 0; i < 200; ++i) offers += GameView::instance->IsSkipButtonAvailable();
    return offers;
  };
  EXPECT_EQ(offersIn200(1000), 0);
  for (int i = 0; i < 5; ++i) db.DidRestartLevel(1000);
  EXPECT_EQ(offersIn200(1000), 200);
  // The sixth restart turns a certain offer into a chance of about four in five, 200 * 0.8 = 160.
  // The tolerance of 25 is more than four standard deviations (the square root of 200 * 0.8 * 0.2
  // is 5.7), so a random miss is very rare.
  db.DidRestartLevel(1000);
  EXPECT_NEAR(offersIn200(1000), 160, 25);
  // Once the next level is open, level 1000 no longer bars the way, however often it was
  // restarted.
  db.UnlockLevel(1001);
  EXPECT_EQ(offersIn200(1000), 0);

  db.DidRestartLevel(1001);
  EXPECT_EQ(offersIn200(1001), 200);
  db.DidSolveLevel(1001);
  EXPECT_EQ(offersIn200(1001), 0);
}

TEST_F(GameViewTest, TheSkipButtonShrinksCanBeSwipedAwayAndDoesNotFollowToTheNextLevel) {
  Drive("tap play\nwait 1\ntap restart\nwait 1.1\ndig 5,30\nwait 1.1");
  EXPECT_NEAR(skip().buttonTRN->size().x, skip().buttonTRN->size().y, 0.01f);
  const Vec2 at = skip().buttonTRN->ScreenBounds().center();
  // The swipe counts y from the opposite edge to ScreenBounds, so the height is turned over before
  // it goes into the script.
  const float y = Device::Get().screenSize.y - at.y;
  Drive(fmt::format("swipe {0} {1} {0} 0 0.1\nwait 1.1\nexpect controls/name lacks skip", at.x, y));

  // Tapped while it still slides in.
  Drive("tap restart\nwait 0.8\nexpect texts has Skip?\ntap skip\nuntil level_id 1001 5");
  // Longer than the late button of the next test needs to appear, so one that was carried over or
  // started anew here would show.
  Drive("wait 35\nexpect controls/name lacks skip");
}

TEST_F(GameViewTest, WithoutAVideoTheSkipButtonComesLate) {
  Quit();
  UseSettings(R"({"rewarded_videos": false, "cohort": "Skip1"})");
  Launch();
  Drive("tap play\nwait 1\ntap restart\nwait 29\nexpect controls/name lacks skip\nawait skip 3");
}

TEST_F(GameViewTest, TheHandStrokesFromBallToCupUntilThePlayerDigs) {
  Drive("tap play");
  // Steps frame by frame, for about ten seconds at most, so that the position is read as soon as
  // the hand appears and start is the beginning of its stroke.
  for (int frame = 0; frame < 600 && !hand().active(); ++frame) Drive("wait 0.017");
  const Vec3 start = hand().position();
  EXPECT_NEAR(start.x, Device::Get().screenSize.x / 2, 2);
  EXPECT_GT(start.y, Device::Get().screenSize.y / 2);
  Drive("wait 1.2");
  EXPECT_LT(hand().position().y, start.y - 100);
  Drive("dig 5,30");
  // Looks again every half second for five seconds, since a hand that merely paused would come
  // back in that time.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(hand().active());
    Drive("wait 0.5");
  }
}

TEST_F(GameViewTest, AnAdministratorsHandStaysOrFadesAfterARelease) {
  Drive("level 1001\nwait 1");
  for (const TutHand mode : {TutHand::Always, TutHand::Pressed}) {
    AdminSettingsView::instance->tutHand = mode;
    // The two checks after the release stand on either side of the fade: at 0.3 s both modes still
    // show the hand, at 0.7 s just the one that stays.
    Drive("swipe 60 700 80 700 0.2\nwait 0.3");
    EXPECT_TRUE(hand().active());
    Drive("wait 0.4");
    EXPECT_EQ(hand().active(), mode == TutHand::Always);
  }
}

// The controls, the plate, the hint's mark and the balls of a level entered from inside another
// are those it has when entered from the start screen.
TEST_F(GameViewTest, ALevelEnteredFromAnotherIsSetUpAsFromTheStartScreen) {
  const std::string hoop = "link scoopwell://play?level_id=1601\nwait 1\n";
  const std::string hint = "link scoopwell://play?level_id=1005\nwait 1\ntap solution\nwait 1\n";
  // The script before leads into a first level, into goes from there to the second, and plate is
  // the name that the second must show.
  struct Road {
    std::string before;
    std::string into;
    std::string plate;
  };
  for (const Road& road : {Road{hoop, "link scoopwell://play?level_id=1000", "Level 1 - 1"},
                           Road{hint, "link scoopwell://play?level_id=1000", "Level 1 - 1"},
                           Road{hoop + "tap restart\nwait 0.5\n", "level 1003", "Level 1 - 4"},
                           Road{"tap play\nwait 1\ntap restart\nwait 1.5\n",
                                "tap skip\nuntil level_id 1001 5", "Level 1 - 2"}}) {
    SCOPED_TRACE(road.before + road.into);
    Drive("relaunch\nwait 0.5\n" + road.before + road.into);
    Drive("wait 1\nexpect controls/name has solution\nexpect texts has \"" + road.plate + "\"");
    // The count of solutions shows, where a bought hint shows its tick.
    Drive(fmt::format("expect texts has {}", PlayerData::solutions()));
    // Compared three seconds later, when balls left over from the level before, or added twice,
    // would make the list longer than the level's own.
    const std::size_t balls = game().levelData->ballItems.size();
    Drive("wait 3");
    EXPECT_EQ(game().ballList.size(), balls);
    for (const Ref<BallScript>& ball : game().ballList) {
      EXPECT_EQ(ball->palette.ballColors, BallPalette{}.ballColors);
    }
  }
}

TEST_F(GameViewTest, ASkipButtonThatIsNotAlwaysOfferedBouncesAfterAWhile) {
  for (const auto& [cohort, bounces] : {std::pair{"", false}, {"Skip1", true}}) {
    SCOPED_TRACE(cohort);
    Quit();
    UseSettings(fmt::format(R"({{"cohort": "{}"}})", cohort));
    Launch();
    Drive("tap play\nwait 1\ntap restart\nwait 1.5\nexpect controls/name has skip");
    // Samples the scale every 0.05 s and keeps the largest, as a bounce is too short to be caught
    // by one look at the end.
    const auto largestScaleWithin = [&](float seconds) {
      float largest = 0;
      for (float waited = 0; waited < seconds; waited += 0.05f) {
        Drive("wait 0.05");
        largest = std::max(largest, skip().buttonTRN->node().scale().x);
      }
      return largest;
    };
    // For the first 13 s the scale must not grow in either cohort; the bounce has to fall within
    // the two seconds after that.
    EXPECT_FLOAT_EQ(largestScaleWithin(13), 1);
    EXPECT_EQ(largestScaleWithin(2) > 1.05f, bounces);
  }
}

}  // namespace
}  // namespace scoopwell
