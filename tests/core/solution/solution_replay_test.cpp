/*
 * Plays stored solutions back as hints, under autoplay and while a recording is being undone, and
 * checks what they cost, which input they accept and how they end. Most tests record two strokes
 * down a single shaft, restart, and then tap the solution button; others store a handmade solution
 * with Store. Strokes are drawn by the driver, and the state is read from the control, the arrow
 * and the game.
 */
#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "core/solution/solution_script.h"
#include "core/solution/solution_text.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

class SolutionReplayTest : public LevelFixture {
 protected:
  static SolutionControl& control() { return game().solutions(); }
  static SolutionScript& arrow() { return *game().solutionArrow; }

  void PlayShaft() { Play(LevelWith({{.startPos = {20, 40}, .basketPos = {20, 10}}})); }

  // The ball drops half way, and then into its cup.
  void RecordTwoStrokes() {
    PlayShaft();
    Drive("record\nwait 1\ndig 20,40 20,28\nwait 2\ndig 20,28 20,12\nuntil ballsLeft 0 10");
    // Leaves the level at its start with the new solution stored, ready for a hint.
    game().RestartLevel();
  }

  static void Store(const Solution& solution) {
    game().localDB->UpdateSolution(game().level->id, WriteSolutionText(solution), "", 0);
  }
};

TEST_F(SolutionReplayTest, AHintCostsOneSolutionOnceAndOnlyWhenItPlays) {
  PlayShaft();
  const std::string failToDownload = "wait 1\ntap solution\nwait 1.5\ntap cancel\nwait 1\n";
  Drive(failToDownload + "expect solutions = 2");
  // A solution without sections counts as none: the same steps follow, and nothing is paid.
  Store({});
  Drive(failToDownload + "expect solutions = 2");
  EXPECT_FALSE(control().isPlayingSolution);

  RecordTwoStrokes();
  Drive("tap solution\nexpect solutions = 1\ntap restart\ntap solution\nexpect solutions = 1");
  EXPECT_TRUE(control().isPlayingSolution);

  RecordTwoStrokes();
  PlayerData::SetSolutions(0);
  Drive("set dailyFreeSolutions true\ntap solution\nexpect texts has \"Out of Solutions!\" 1");
  EXPECT_FALSE(control().isPlayingSolution);
  // The free hint plays with a balance of 0 and leaves it there, but still marks the level's
  // solution as unlocked.
  control().HintButtonTapped(/*free=*/true);
  EXPECT_TRUE(control().isPlayingSolution);
  EXPECT_EQ(PlayerData::solutions(), 0);
  EXPECT_EQ(game().localDB->GetLevelStats(game().level->id)->solution_unlocked, 1);
}

// A link opens a level that has no progress yet.
TEST_F(SolutionReplayTest, AHintBoughtOnALevelNeverPlayedStaysBoughtOnEveryRoadBack) {
  const std::string open = "link scoopwell://play?level_id=1005\nwait 1\n";
  Drive(open + "tap solution\nexpect solutions = 1");
  // The relaunch shows that the purchase is kept on disk and not just in memory.
  for (const std::string& road : {std::string("tap restart\n"), open, "relaunch\n" + open}) {
    Drive(road + "wait 1\ntap solution\nexpect solutions = 1");
    EXPECT_TRUE(control().isPlayingSolution) << road;
  }
}

TEST_F(SolutionReplayTest, OnlyTheShownStrokeDigsAndTheBoardWaitsForItsEnd) {
  RecordTwoStrokes();
  Drive("tap solution\nwait 1.5");
  const float area = game().sand().TotalArea();
  Drive("dig 8,30 8,10");
  EXPECT_EQ(game().sand().TotalArea(), area);

  // A finger one unit beside the stroke still digs. It stops at 36 on the way to 28, so the ball
  // stays where it is, the first dots are gone and the last remain.
  Drive("dig 21,40 21,36\nwait 1\nexpect balls/0/y > 39");
  EXPECT_NEAR(arrow().startTRN->position().y, 33.5f, 1);
  EXPECT_NEAR(arrow().endTRN->angle(), 270, 1);
  EXPECT_FALSE(arrow().objects.front()->active());
  EXPECT_TRUE(arrow().objects.back()->active());

  Drive("trace 1\nwait 0.1");
  EXPECT_FALSE(arrow().startTRN->active());
  Drive("expect balls/0/y < 29 2\ntap restart\nwait 0.1");
  EXPECT_FALSE(game().physicsPaused);
  EXPECT_TRUE(arrow().objects.empty());
}

TEST_F(SolutionReplayTest, AnImpatientFingerDoesNotCutTheReplayShort) {
  RecordTwoStrokes();
  // The second stroke is drawn while the first one's replay is still running. It does not move the
  // section on at once, but it is not lost either: the ball passes 25 and reaches the cup without
  // another trace.
  Drive("tap solution\ntrace 1\ndig 20,28 20,12");
  EXPECT_EQ(control().solutionSectionIndex, 1);
  Drive("expect balls/0/y < 25 5\ndig 8,30\nexpect screen = gameView");
  EXPECT_TRUE(game().physicsPaused);
  Drive("until screen levelCompletedView 5");
}

TEST_F(SolutionReplayTest, TheHintIsOfferedAfterALoss) {
  RecordTwoStrokes();
  game().GameOver();
  Drive("wait 2.5\ntap solution\ntrace\nexpect screen = levelCompletedView");
}

TEST_F(SolutionReplayTest, EntriesThatNameNothingAreSkippedAndThenThePlayerTakesOver) {
  Play(LevelWith({{.startPos = {20, 40}, .basketPos = {20, 10}}},
                 {{.type = ObstacleType::PowerUp, .pos = {10, 20}}}));
  SolutionPlaybackFrame frame;
  // The ranges start at -1 and the level has one ball and one obstacle, so indexes -1 and 7 name
  // nothing. The entry added after the loops is the only one with an index that exists.
  for (int action = -1; action < 10; ++action) {
    for (int item = -1; item < 4; ++item) {
      for (int index : {-1, 7}) {
        frame.pList.emplace_back(PlaybackItem(item), index, Vec2(), 0, PlaybackAction(action));
      }
    }
  }
  frame.pList.emplace_back(PlaybackItem::obstacle, 0, Vec2(), 5, PlaybackAction::PowerUp);
  Store({{{.playbackFrames = {frame}}, {}}});
  Drive("wait 1\ntap solution\nwait 0.2\nexpect balls/0/y > 39");
  EXPECT_FALSE(control().isPlayingSolution);
  Drive("dig 20,40 20,12\nuntil screen levelCompletedView 10");
}

TEST_F(SolutionReplayTest, AutoplayWaitsLongerAfterEachFailedAttempt) {
  PlayShaft();
  // This stroke runs at x = 8, far from the ball at x = 20, so each attempt fails.
  Store({{{.dragList = {DragPos({8, 30}), DragPos({8, 20})}}, {}}});
  Drive("autoplay");
  // The waits add up to 1.9, 2.3, 5.9 and 6.4 seconds. The first restart falls between the first
  // two and the second between the last two, so the pause grows from about 2 to about 4 seconds.
  for (const auto& [seconds, restarts] : {std::pair{1.9f, 0}, {0.4f, 1}, {3.6f, 1}, {0.5f, 2}}) {
    driver().Wait(seconds);
    EXPECT_EQ(game().restarts, restarts);
  }
  Drive("expect solutions = 2");
}

TEST_F(SolutionReplayTest, UndoingARecordedStrokeReplaysTheOthersAndRecordsOn) {
  PlayShaft();
  Drive("record\ndig 20,40 20,34\nwait 1\ndig 20,34 20,28\nwait 2");
  // Taken before the stroke that is undone, so the replayed board must come back to this area.
  const float area = game().sand().TotalArea();
  Drive("dig 8,30 8,10");
  control().UndoRecording();
  EXPECT_EQ(Time::Get().scale(), 8);
  ASSERT_TRUE(driver().Until([] { return control().isRecordingSolution; }, 5));
  EXPECT_EQ(Time::Get().scale(), 1);
  EXPECT_NEAR(game().sand().TotalArea(), area, 1);

  Drive("wait 2\ndig 20,28 20,12\nuntil ballsLeft 0 10\ntap solution");
  // Three strokes were kept and the undone one left no section, which makes 3 + 1.
  EXPECT_EQ(control().solution->sectionList.size(), 4u);
  Drive("trace\nexpect screen = levelCompletedView");
}

TEST_F(SolutionReplayTest, EveryWayOutOfAnUndoPutsTheClockBack) {
  for (void (GameManager::*leave)() :
       {&GameManager::RestartButtonTapped, &GameManager::RestartLevel, &GameManager::GoBack,
        &GameManager::GameOver}) {
    PlayShaft();
    Drive("record\ndig 8,40 8,10\ndig 32,40 32,30");
    control().UndoRecording();
    driver().RunFrames(10);
    // The exit has to come in mid-undo, while the clock runs fast, or the checks below would prove
    // nothing.
    ASSERT_TRUE(control().isUndoingRecording);
    (game().*leave)();
    driver().RunFrames(2);
    EXPECT_EQ(Time::Get().scale(), 1);
    Drive("wait 2");
    EXPECT_FALSE(control().isUndoingRecording || control().isRecordingSolution);
  }
}

}  // namespace
}  // namespace scoopwell
