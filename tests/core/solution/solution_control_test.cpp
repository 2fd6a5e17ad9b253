/*
 * Records a win and swaps stored solutions to check that the control's solution always matches
 * what the local database holds. Recording goes through the driver's strokes, while the second
 * test writes solution text straight into the database and loads it back.
 */
#include "core/solution/solution_control.h"

#include "core/solution/solution_text.h"
#include "data/local_db.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using SolutionControlTest = LevelFixture;

TEST_F(SolutionControlTest, AWinWhileRecordingIsStoredStrokeByStrokeAndARestartDropsIt) {
  Play(LevelWith({{.startPos = {20, 30}, .basketPos = {20, 10}}}));
  SolutionControl& control = game().solutions();
  control.BeginRecordSolution();
  Drive("dig 20,20 20,12\nwait 0.2\ndig 20,30 20,20\nuntil ballsLeft 0 10");
  Drive("expect screen = gameView");

  game().RestartLevel();
  ASSERT_TRUE(control.solution);
  // A section holds the frames that lead up to a stroke and then the stroke itself. Two strokes
  // therefore make three sections, the last of which has the fall into the cup.
  const std::vector<SolutionSection>& sections = control.solution->sectionList;
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_NEAR(sections[1].dragList.front().ToVector2().y, 30, 0.05f);
  EXPECT_GT(sections[2].playbackFrames.size(), 20u);
  EXPECT_EQ(sections[2].playbackFrames.back().pList.at(0).action, PlaybackAction::EnterBasket);

  control.BeginRecordSolution();
  game().RestartButtonTapped();
  EXPECT_FALSE(control.isRecordingSolution);
  EXPECT_FALSE(game().localDB->HasSolution(game().level->id));
}

// A restart decodes a solution once, and still sees one that was stored since.
TEST_F(SolutionControlTest, EachLoadGivesTheSolutionStoredAtThatMoment) {
  Play(LevelWith({{.startPos = {20, 30}, .basketPos = {20, 10}}}));
  SolutionControl& control = game().solutions();
  const int id = game().level->id;
  Solution one, two;
  one.sectionList.resize(1);
  two.sectionList.resize(2);
  // The same solution twice, then another, then the first again: a result kept from an earlier
  // load would show up as a count of 1 instead of 2 or the reverse.
  for (const Solution* stored : {&one, &one, &two, &one}) {
    game().localDB->UpdateSolution(id, WriteSolutionText(*stored), "2026-01-15 12:00:00", 1);
    control.LoadStoredSolution(id);
    ASSERT_TRUE(control.solution);
    EXPECT_EQ(control.solution->sectionList.size(), stored->sectionList.size());
  }
  control.DeleteSolution(id);
  control.LoadStoredSolution(id);
  EXPECT_FALSE(control.solution);
}

}  // namespace
}  // namespace scoopwell
