/*
 * Checks the strip on the results screen in which the player's row climbs past others as the score
 * rises. Start launches the game and switches the strip on, and has to come before Win, which ends
 * a level and waits for the screen. The tests then compare the rows with what LeaderboardDB gives
 * for the same scores, or call Show, Count and Stop themselves to look at one part of the climb.
 * The player's row is the fixed point, so the heights of the others are measured from it.
 */
#include "core/math/number_formats.h"
#include "data/leaderboard/leaderboard_db.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/render/picture.h"
#include "platform/services/network.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/effects/star_party.h"
#include "screens/results/leaderboard_cell.h"
#include "screens/results/leaderboard_script.h"
#include "screens/results/level_complete_view.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

constexpr float kRow = LeaderboardCell::kHeight;

class LeaderboardStripTest : public LevelFixture {
 protected:
  // Launches nothing, so that a test can choose its settings in Start, and can launch several
  // times.
  void SetUp() override {}

  void Start(std::string_view settings = "{}") {
    UseSettings(settings);
    Launch();
    Drive("set leaderboard 1");
  }

  static LeaderBoardScript& board() { return *LevelCompleteView::instance->leaderBoard; }
  static LeaderboardCell& me() { return *board().myCell; }

  // Wins the first level with that much experience before, and lets the screen appear.
  void Win(int xp) {
    // Has to be set before the level ends, because the climb begins at this score: 1000 here
    // climbs to 1050.
    PlayerData::SetXP(xp);
    Drive("level 1000\nwait 0.1");
    game().LevelCompleted();
    Drive("wait 0.8");
  }

  // Where a row of the list stands against the player's row, which the list moves under.
  static float Height(const LeaderboardCell& cell) {
    // Adds the offset of the moving list to the row's own place in it. The result is positive
    // above the player and negative below, one kRow for each place.
    return cell.rectTRN->anchoredPosition().y + board().parent->anchoredPosition().y -
           me().rectTRN->anchoredPosition().y;
  }

  // Runs frames until the player's row bounces at the end of a climb.
  void UntilTheBounce() {
    // The limit of 600 frames, nearly ten seconds, keeps a climb that never bounces from hanging
    // the test; the assertion after the loop then reports it.
    for (int frame = 0; frame < 600 && board().cellAnim->state() != "Bounce"; ++frame) {
      Drive("wait 0.016");
    }
    ASSERT_EQ(board().cellAnim->state(), "Bounce");
  }
};

TEST_F(LeaderboardStripTest, TheClimbPassesEveryPlayerBetweenTheOldAndTheNewScore) {
  Start();
  Win(1000);
  // Asked with the two scores that the win produces, so its places and indices can serve as the
  // expected ones.
  const LeaderboardDB::LeaderboardData expected = LeaderboardDB::GetLeaderboard(1000, 1050);
  ASSERT_EQ(board().list.size(), expected.playerList.size());
  EXPECT_GT(board().steps, 0);
  EXPECT_EQ(me().rankLabel->text(), ToRank(expected.playerList[expected.fromIndex].place));
  EXPECT_EQ(me().scoreLabel->text(), "1,000");

  // Before: the three rows below the player already stand a place lower.
  const int count = static_cast<int>(board().list.size());
  // The list runs from the best place downwards. A row under the player counts one place more than
  // its stored one, since the player now stands ahead of it.
  for (int k = 0; k < count; ++k) {
    const bool below = k >= count - 3;
    EXPECT_EQ(board().list[k]->ranking(), expected.playerList[k].place + (below ? 1 : 0)) << k;
    EXPECT_EQ(board().list[k]->over, !below) << k;
  }

  Drive("wait 6");
  EXPECT_EQ(PlayerData::xp(), 1050);
  EXPECT_EQ(me().rankLabel->text(), ToRank(expected.playerList[expected.toIndex].place));
  EXPECT_EQ(me().scoreLabel->text(), "1,050");
  for (int k = 0; k < count; ++k) {
    const LeaderboardCell& cell = *board().list[k];
    // At the end every row from toIndex on has been passed, so the shift by one place that held
    // for the last three rows now holds for all of these.
    const bool passed = k >= expected.toIndex;
    EXPECT_EQ(cell.ranking(), expected.playerList[k].place + (passed ? 1 : 0)) << k;
    EXPECT_EQ(cell.over, !passed) << k;
    EXPECT_FALSE(cell.moving) << k;
  }
  // The player's row sits between the last player passed and the first one not.
  EXPECT_EQ(Height(*board().list[expected.toIndex]), -kRow);
  EXPECT_EQ(Height(*board().list[expected.toIndex - 1]), kRow);
  Drive("expect missing/count = 0");
}

TEST_F(LeaderboardStripTest, TheClimbLastsLongerForMorePlacesAndPointsUpToALimit) {
  struct Case {
    int steps, points;
    float seconds;
  };
  Start();
  Win(1000);
  Drive("wait 6");
  // After the climb itself, a wait of 0.05 s before it and 1.1 s after.
  for (const Case& c :
       {Case{0, 1, 0}, Case{5, 300, 3.29f}, Case{0, 10'000'000, 9}, Case{40, 80, 3.71f}}) {
    // Set by hand, so that the length of the climb depends on nothing but the case.
    board().steps = c.steps;
    board().fromScore = 1000;
    board().toScore = 1000 + c.points;
    int done = 0;
    board().Count([&done] { ++done; });
    // Stops 0.1 s before the expected end and, after the next wait, 0.1 s behind it, which pins
    // the length from both sides. For 5 places and 300 points the climb is unfinished at 3.29 +
    // 1.15 - 0.1 = 4.34 s and finished at 4.54 s. Counting the calls also shows a callback that
    // runs twice.
    Drive(fmt::format("wait {}", c.seconds + 1.15f - 0.1f));
    EXPECT_EQ(done, 0) << c.steps << " places, " << c.points << " points";
    Drive("wait 0.2");
    EXPECT_EQ(done, 1) << c.steps << " places, " << c.points << " points";
  }
}

TEST_F(LeaderboardStripTest, AStarBurstAndABounceEndAClimbThatGainsPlaces) {
  Start();
  Win(1000);
  UntilTheBounce();
  EXPECT_GT(board().starParty->parentTRN->childCount(), 0);

  // No place gained: the bounce alone.
  Drive("wait 3");
  // Equal scores give a climb of no steps. The wait before it lets the stars of the first burst
  // go, as the last check wants none left.
  board().Show(1050, 1050);
  board().Count({});
  Drive("wait 0.1");
  EXPECT_EQ(board().steps, 0);
  EXPECT_EQ(board().cellAnim->state(), "Bounce");
  EXPECT_EQ(board().starParty->parentTRN->childCount(), 0);
}

TEST_F(LeaderboardStripTest, StopJumpsToTheEndAndThePassedRowsDropThemselves) {
  Start();
  Win(1000);
  Drive("wait 0.5");
  const std::string rankMidway = me().rankLabel->text();
  board().Stop();
  // The list is at its final offset as soon as Stop returns, one row down for each place gained,
  // with no frame run in between.
  EXPECT_EQ(board().parent->anchoredPosition().y, -kRow * board().steps);
  Drive("wait 0.5");
  // The rank keeps the number it had when the climb was stopped; the rows alone go on to their
  // end.
  EXPECT_EQ(me().rankLabel->text(), rankMidway);
  int below = 0;
  for (const LeaderboardCell* cell : board().list) below += cell->over ? 0 : 1;
  // The rows passed in the climb join the three that stood below the player from the start.
  EXPECT_EQ(below, board().steps + 3);
}

TEST_F(LeaderboardStripTest, OfflineTheStripSaysSoAndTheClimbStillEnds) {
  Start();
  Network::Get().SetReachable(false);
  Win(1000);
  EXPECT_TRUE(board().noConnection->active());
  EXPECT_FALSE(me().node().active());
  EXPECT_TRUE(board().list.empty());
  Drive("expect texts has \"No connection\"\nexpect texts lacks You");

  int done = 0;
  // The callback has to come even with no rows to climb, or whatever waits for the end of the
  // climb would never go on.
  board().Count([&done] { ++done; });
  Drive("wait 3.3");
  EXPECT_EQ(done, 1);

  Network::Get().SetReachable(true);
  // The strip recovers with the next Show; no new launch is needed.
  board().Show(1050, 1100);
  EXPECT_FALSE(board().noConnection->active());
  EXPECT_TRUE(me().node().active());
  EXPECT_FALSE(board().list.empty());
}

TEST_F(LeaderboardStripTest, FlagsShowTheirCountryExceptInTheRegionalEdition) {
  for (const bool regional : {false, true}) {
    Start(regional ? R"({"regional_edition": true})" : "{}");
    Win(1000);
    for (const LeaderboardCell* cell : board().list) {
      EXPECT_EQ(cell->flag->node().active(), !regional);
      // Without a flag the name moves left into the room that the flag would take.
      EXPECT_EQ(cell->nameLabel->rectTransform().offsetMin().x, regional ? 5 : 30);
      if (!regional) {
        EXPECT_TRUE(cell->flag->picture()) << cell->nameLabel->text();
      }
    }
    Drive("expect missing/count = 0");
    // Ends this run, so that the next round can launch with the other edition's settings.
    Quit();
  }
}

TEST_F(LeaderboardStripTest, APlayerWithoutANameIsAskedForOneAndCanGiveItOnTheSpot) {
  Start();
  Win(1000);
  // Eleven levels solved.
  for (int level = 0; level < 10; ++level) PlayerData::LevelSolved();
  UntilTheBounce();
  Drive("wait 0.2");
  EXPECT_EQ(board().editButton->state(), "Alert");
  Drive("expect texts has You\ntap rename");
  // Three backspaces remove the three letters of You, which stands in the field until a name is
  // given.
  Drive("key Backspace\nkey Backspace\nkey Backspace\ntype Digger\nkey Return");
  EXPECT_EQ(PlayerData::username(), "Digger");
  EXPECT_EQ(board().editButton->state(), "Idle");
  Drive("expect texts has Digger\nexpect texts lacks You");

  // A second climb, now with a name, must end without asking again.
  board().Show(1050, 1100);
  board().Count({});
  Drive("wait 5");
  EXPECT_NE(board().editButton->state(), "Alert");
}

}  // namespace
}  // namespace scoopwell
