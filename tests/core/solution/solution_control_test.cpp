#include "core/solution/solution_control.h"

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

}  // namespace
}  // namespace scoopwell
