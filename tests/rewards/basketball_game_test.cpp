/*
 * Plays the basketball level, in which balls dug out of a pile of sand drop through a hoop against
 * the clock. A ball that leaves the pile calls for another after a short delay, and once the time
 * is up the next one out ends the game instead. The tests set the panel's clock and score directly
 * to get to the end quickly. Several of them check that a delayed replacement or ending does
 * nothing once the board it belongs to is gone.
 */
#include "rewards/daily/basketball_game.h"

#include "core/layer_number.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "play/ball/ball_script.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

class BasketballGameTest : public LevelFixture {
 protected:
  // A ball in a pile of sand over a hoop, and a pit below.
  static LevelData HoopLevel(bool halfTimeStep = false) {
    // The pile spans x 7 to 33 and y 32 to 44, with the ball inside it at 40 and the hoop below at
    // 21. A stroke from y 40 down to 23 therefore frees the ball straight towards the hoop.
    LevelData level = LevelWith(
        {{.startPos = {20, 40}}},
        {{.type = Sand, .pos = {20, 38}, .path = {{-13, -6}, {13, -6}, {13, 6}, {-13, 6}}},
         {.type = Hoop, .pos = {20, 21}}});
    level.levelType = LevelType::basketball;
    level.scoreToBeat = 12;
    level.halfTimeStep = halfTimeStep;
    return level;
  }

  static MinigamePanelScript& panel() { return *GameView::instance->miniGamePanel; }
  static BasketballGame& basketball() { return game().basketball(); }
  static bool IsSand(Vec2 point) {
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Sand)) != nullptr;
  }
  // The best score is kept in p1.
  static std::optional<LevelStats> Best(int best) {
    LevelStats stats;
    stats.p1 = best;
    return stats;
  }
};

TEST_F(BasketballGameTest, TheClockShowsThirtyOfItsThirtyTwoSecondsAndCountsPhysicsSteps) {
  struct Case {
    bool halfTimeStep;
    int stepsPerSecond;
  };
  for (const auto [halfTimeStep, stepsPerSecond] : {Case{false, 50}, Case{true, 100}}) {
    Play(HoopLevel(halfTimeStep));
    EXPECT_EQ(panel().framesPerSec, stepsPerSecond);
    // 1600 steps, or 3200 with half steps, less the few that have passed since the start.
    EXPECT_NEAR(panel().framesLeft, 32 * stepsPerSecond, 3);
    // In steps at 50 a second.
    struct Shown {
      int framesLeft;
      const char* label;
    };
    for (const auto [framesLeft, label] :
         {Shown{1500, "00:30"}, Shown{1499, "00:29"}, Shown{49, "00:00"}, Shown{-1, "00:00"},
          Shown{-50, ""}}) {
      // Cleared before each case, so that the label of the one before cannot pass for this one's.
      panel().secsLeft = -1;
      panel().timeLabel->SetText("");
      // Turns steps at 50 a second into the level's own: 1499 becomes 2998 at 100 a second, and
      // both show 29 seconds.
      panel().UpdateTime(framesLeft * stepsPerSecond / 50);
      EXPECT_EQ(panel().timeLabel->text(), label) << framesLeft;
    }
    panel().UpdateTime(31 * stepsPerSecond);
    EXPECT_EQ(panel().secsLeft, 30) << "the two extra seconds are never shown";
  }
  Play(HoopLevel());
  // The first two seconds pass unseen behind 00:30. After 2.1 there are 29.9 left, which is
  // rounded down.
  Drive("wait 2.1");
  EXPECT_EQ(panel().timeLabel->text(), "00:29");
}

// Its ball leaves the hoop's sand as the board goes, which must not call another onto the next.
TEST_F(BasketballGameTest, AClearedBoardSendsNoBasketballAfterIt) {
  for (const std::string clear : {"tap restart", "level 1000"}) {
    Play(HoopLevel());
    Drive("wait 1\n" + clear + "\nwait 2");
    EXPECT_EQ(game().ballList.size(), 1) << clear;
  }
}

TEST_F(BasketballGameTest, OnlyABasketballLevelHasThePanelAndNoSolutionButton) {
  Play(HoopLevel());
  EXPECT_TRUE(panel().node().activeInScene());
  Drive("expect controls/name lacks solution\nexpect texts has \"SCORE TO BEAT: 12\" 1");
  Drive("tap back\nlevel 1001\nwait 1");
  EXPECT_FALSE(panel().node().activeInScene());
  Drive("expect controls/name has solution\nexpect texts lacks \"SCORE: 0\"");

  // Straight from the game to another level, as a link does.
  Play(HoopLevel());
  game().SwitchToLevel(1001, false);
  EXPECT_FALSE(panel().node().activeInScene());
}

TEST_F(BasketballGameTest, ThePanelNamesTheBestOnlyOnceItBeatsTheTarget) {
  Play(HoopLevel());
  struct Case {
    int target;
    std::optional<LevelStats> stats;
    const char* shown;
  };
  // The best takes the target's place only when it is good enough: 20 against 12 does, 8 does not.
  // In the last case a target of 0 counts as 12, and a best of 12 is already named.
  for (const auto& [target, stats, shown] :
       {Case{12, Best(20), "BEST: 20"}, Case{12, Best(8), "SCORE TO BEAT: 12"},
        Case{15, std::nullopt, "SCORE TO BEAT: 15"}, Case{0, Best(12), "BEST: 12"}}) {
    game().levelData->scoreToBeat = target;
    panel().UpdateBestScore(*game().levelData, stats);
    EXPECT_EQ(panel().bestLabel->text(), shown);
  }
  EXPECT_EQ(panel().scoreToBeat, 12) << "a level without a target plays to 12";
}

TEST_F(BasketballGameTest, ABallOutOfThePileIsReplacedOnceWithThePileFilledAgain) {
  Play(HoopLevel());
  ASSERT_EQ(game().ballList.size(), 1);
  EXPECT_TRUE(IsSand({20, 35}));
  // The stroke also cuts through the point at y 35 that is tested for sand, so finding sand there
  // later shows that the pile was filled again.
  Drive("dig 20,40 20,23\nwait 0.6");
  EXPECT_TRUE(ball().respawned) << "it has left the pile";
  EXPECT_EQ(game().ballList.size(), 1) << "not at once";
  Drive("wait 1");
  ASSERT_EQ(game().ballList.size(), 2);
  EXPECT_TRUE(IsSand({20, 35}));
  EXPECT_NEAR(ball(1).node().position().y, 40, 1);
  // Both balls share one record of the level, so the level itself gains no ball.
  EXPECT_EQ(ball(1).ballItem, ball(0).ballItem);
  EXPECT_EQ(panel().score, 2);

  // The replacement is replaced in turn.
  Drive("dig 20,40 20,30\nwait 2");
  EXPECT_EQ(game().ballList.size(), 3);
}

TEST_F(BasketballGameTest, NothingIsReplacedOnceThePlayerHasLeftTheGame) {
  Play(HoopLevel());
  // Leaves while the replacement is still due, as the test above sees it arrive only after 0.6
  // seconds.
  Drive("dig 20,40 20,23\nwait 0.6\ntap back");
  ASSERT_NE(UIManager::state, GameState::gameView);
  const size_t balls = game().ballList.size();
  // Asked for directly as well, so that the refusal does not depend on how the call came about.
  basketball().SpawnAnotherBasketball(nullptr, game().levelData->ballItems[0], false);
  Drive("wait 2");
  EXPECT_EQ(game().ballList.size(), balls);
  EXPECT_NE(UIManager::state, GameState::levelCompletedView);
}

TEST_F(BasketballGameTest, OnceTheClockShowsNothingTheNextBallOutEndsTheGameThreeSecondsLater) {
  Play(HoopLevel());
  // 98 steps are just under two seconds. After 1.5 of them fewer than 50 steps are left, so the
  // clock shows 0.
  panel().framesLeft = 49 * 2;
  panel().score = 10;
  Drive("wait 1.5");
  ASSERT_EQ(panel().secsLeft, 0);
  Drive("dig 20,40 20,23\nwait 2.5");
  // Still playing 2.5 seconds after the stroke. One second more takes it past the delay of three.
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(game().ballList.size(), 1) << "no replacement once the time is up";
  Drive("wait 1");
  EXPECT_EQ(UIManager::state, GameState::levelCompletedView);
  const auto stats = game().localDB->GetLevelStats(PlayerData::level_id());
  ASSERT_TRUE(stats);
  // The 10 set above and 2 for this ball, which just reaches the target of 12.
  EXPECT_EQ(stats->p1, 12);
  EXPECT_EQ(stats->solved, 1);
  EXPECT_GT(stats->time_spent, 0);
  EXPECT_EQ(panel().bestLabel->text(), "BEST: 12") << "the new best is shown at once";
  Drive("expect texts has \"WELL DONE!\" 2");
}

TEST_F(BasketballGameTest, ABallThatDropsThroughTheHoopAfterTheEndScoresNothing) {
  // The blower tube's ball takes longer to reach the hoop than the game takes to end.
  Drive("level 1607\nwait 1");
  // A fifth of a second, which runs out during the next wait, so the first ball out ends the game.
  panel().framesLeft = 10;
  Drive("wait 0.5\ndig 11,42 11,29\nuntil screen levelCompletedView 5\nwait 6");
  EXPECT_TRUE(ball().inBasket) << "it has gone through";
  EXPECT_EQ(panel().score, 0);
  Drive("expect texts has \"SCORE: 0\"");
}

TEST_F(BasketballGameTest, ARestartIsANewGameThatTheOldEndDoesNotCutShort) {
  Play(HoopLevel());
  panel().framesLeft = 20;
  // The ball comes out with no time left, which sets the ending going. The restart comes before
  // those three seconds are over and the last wait goes on past them, so an ending left over from
  // the old game would show.
  Drive("wait 0.5\ndig 20,40 20,23\nwait 1.2\ntap restart\nwait 3");
  EXPECT_EQ(UIManager::state, GameState::gameView);
  // About 29 seconds remain on a new clock, while the old one had run out.
  EXPECT_GT(panel().secsLeft, 25);
  EXPECT_EQ(panel().score, 0);
}

}  // namespace
}  // namespace scoopwell
