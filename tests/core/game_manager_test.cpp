/*
 * Tests the flow of a game from level to level: winning, skipping, restarting, losing a ball,
 * links, syncing and the sign-in reminder. The tests steer through direct calls to the manager and
 * through Drive scripts, and read the results from the screen, the local database or the log.
 * AddStage supplies stages with known ids where a test depends on which level comes next or on how
 * many there are. Long waits are made by handing the engine one long frame or by moving the wall
 * clock.
 */
#include "core/level/level_links.h"
#include "core/model/level_text.h"
#include "core/sign_in_reminder.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/date_time.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/hexfold_kit.h"
#include "play/ball/ball_script.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const BallItem kBall{.startPos = {20, 30}, .basketPos = {20, 10}};
// Digs straight down the column of kBall, from its start at 30 almost to the basket at 10, so it
// wins only levels with that ball.
const std::string kWin = "dig 20,30 20,12\nuntil screen levelCompletedView 10\n";

class GameManagerTest : public LevelFixture {
 protected:
  static LocalDB& db() { return *game().localDB; }

  // The last stage of its picker, with easy levels whose ids count up from 100 times its own.
  void AddStage(int id, int picker, int levels) {
    db().UpdateStage({.id = id,
                      .state = LocalDB::LevelState::Live,
                      .stagedata = "{}",
                      .picker_id = picker,
                      .sort_order = static_cast<float>(id)});
    // Stage 900 with two levels gets the ids 90000 and 90001.
    for (int index = 0; index < levels; ++index) {
      db().UpdateLevel({.id = id * 100 + index,
                        .stage_id = id,
                        .sort_order = static_cast<float>(index),
                        .state = LocalDB::LevelState::Live,
                        .leveldata = WriteLevelText(LevelWith({kBall}))});
    }
  }
};

TEST_F(GameManagerTest, OnlyTheLastBallWins) {
  Play(LevelWith({{.startPos = {12, 30}, .basketPos = {12, 10}},
                  {.ballColor = BallColor::Blue, .startPos = {28, 30}, .basketPos = {28, 10}}}));
  Drive("dig 12,30 12,12\nuntil ballsLeft 1 10");
  // Reports the blue ball in the cup of the other one, which must not count it as home.
  game().BallEnteredBasket(ball(1), cup(0), false);
  Drive("wait 1\nexpect ballsLeft = 1\nexpect screen = gameView");
  Drive("dig 28,30 28,12\nuntil screen levelCompletedView 10");
  EXPECT_FALSE(game().isPlaying);
}

TEST_F(GameManagerTest, AWinIsKeptAndLeadsOnUntilTheLevelsRunOut) {
  AddStage(900, LocalDB::Stage::kMainPicker, 2);
  Drive("level 90000\n" + kWin);
  EXPECT_TRUE(game().firstSolve);
  // The win has already unlocked the next level in the database, which is what the relaunch below
  // relies on.
  EXPECT_EQ(db().GetOrCreateLevelStats(90001).unlocked, 1);
  EXPECT_FALSE(game().CheckExitToStartView(true));

  Drive("relaunch\nawait play 3\ntap play\nuntil screen gameView 3");
  Drive("expect level_id = 90001\nexpect score = 1");
  game().LevelUp(false, false);  // Unsolved, so it is the same level again.
  Drive("expect level_id = 90001\nwait 1\n" + kWin);
  // Now 90001 is solved and no level follows it in the last stage, so the start screen comes up.
  game().LevelUp(false, false);
  Drive("expect screen = mainView");
}

TEST_F(GameManagerTest, OnlyAShortWaitForTheWinCountsAsPlayTime) {
  // Of 10.5 seconds, 10 whole ones are counted. A wait of 20 is dropped altogether, not cut down
  // to a limit.
  for (auto [wait, counted] : {std::pair{10.5f, 10}, {20.f, 0}}) {
    Play(LevelWith({kBall}));
    driver().Wait(wait);
    game().LevelCompleted();
    EXPECT_EQ(db().GetOrCreateLevelStats(game().level->id).time_spent, counted);
  }
}

TEST_F(GameManagerTest, ALevelWithNoRowLeadsToTheStartScreen) {
  Drive("level 1001");
  game().SwitchToLevel(424242, false);
  Drive("wait 1\nexpect screen = mainView");

  // Both stored ids point to the missing level, so the play button has no other one to fall back
  // on.
  PlayerData::SetLevelID(424242);
  PlayerData::SetNextDefaultLevelID(424242);
  game().PlayButtonTapped();
  Drive("wait 1\nexpect screen = mainView\nawait play 3");
}

TEST_F(GameManagerTest, ASkipWaitsForTheStepAndMovesOnEitherPath) {
  for (int picker : {LocalDB::Stage::kMainPicker, LocalDB::Stage::kInsanePicker}) {
    AddStage(900 + picker, picker, 2);
    const int first = (900 + picker) * 100;
    game().SwitchToLevel(first, false);
    game().SkipLevel();
    // A skip is only noted here. The level changes while the next frames run, so code right after
    // the call still sees the old one.
    EXPECT_EQ(game().level->id, first);
    driver().RunFrames(2);
    EXPECT_EQ(game().level->id, first + 1);
    EXPECT_EQ(db().GetOrCreateLevelStats(first + 1).unlocked, 1);
    // Skipping unlocks the next level but does not mark this one as solved.
    EXPECT_FALSE(db().IsLevelSolved(first));

    game().SkipLevel();
    Drive("until screen mainView 1");
  }
}

TEST_F(GameManagerTest, RestartsAreCountedPerLevelAndKeepAPause) {
  Drive("level 1001");
  game().RestartButtonTapped();
  game().RestartButtonTapped();
  EXPECT_EQ(game().restarts, 2);
  EXPECT_EQ(db().GetOrCreateLevelStats(1001).restarts, 2);

  LevelData open = LevelWith({kBall});
  // Turns the soil inside out, so that nothing holds the ball and only the pause can keep it at
  // 30.
  open.soilItems.flip();
  Play(open);
  EXPECT_EQ(game().restarts, 0);
  game().PausePhysics();
  // The restart must not lift the pause: the ball has not dropped after half a second, and falls
  // once physics resume.
  game().RestartLevel();
  Drive("wait 0.5\nexpect balls/0/y > 29.9");
  game().ResumePhysics();
  Drive("expect balls/0/y < 28 1");
}

TEST_F(GameManagerTest, ALostBallPointsOnlyBeginnersToTheRestartButton) {
  AddStage(900, LocalDB::Stage::kMainPicker, 1);
  for (auto [level, force, alert] :
       {std::tuple{1001, false, true}, {90000, false, false}, {90000, true, true}}) {
    game().SwitchToLevel(level, false);
    // A new capture for each case, so that counts do not add up from one to the next.
    const LogCapture log;
    game().BallIsLost(force);
    EXPECT_EQ(log.Count("Animate Restart Button"), alert) << level;
  }
}

TEST_F(GameManagerTest, AReloadMakesANewManagerButASecondOneChangesNothing) {
  Drive("level 1001");
  const Ref<GameManager> first = game();
  // A second manager in the scene must leave the first in charge and the level open.
  Scene::Get().top().AddChild("Second").Add<GameManager>();
  Drive("wait 0.1\nexpect screen = gameView");
  EXPECT_EQ(&game(), first.get());

  game().ReloadScene();
  Drive("until screen mainView 1\nlevel 1001\nexpect balls/count > 0");
  EXPECT_FALSE(first);
}

TEST_F(GameManagerTest, ComingBackSyncsOnlyAfterTenMinutes) {
  const LogCapture log;
  game().lastSync = 0;
  // One frame of 590 seconds stays short of the ten minutes; the 11 added below make 601.
  driver().engine().RunFrame(590);
  Drive("background\nforeground");
  EXPECT_EQ(log.Count("Sync all data"), 0);
  driver().engine().RunFrame(11);
  // Coming back twice gives a single sync, as the first one starts the ten minutes again.
  Drive("background\nforeground\nbackground\nforeground");
  EXPECT_EQ(log.Count("Sync all data"), 1);
}

TEST_F(GameManagerTest, ALinkOpensItsLevelAndABadOneNothing) {
  // Empty, zero, negative, trailing letters, too large for an int, and a number without a level:
  // each leaves the start screen up.
  for (std::string id : {"", "0", "-1001", "1001x", "99999999999", "424242"}) {
    Drive("link scoopwell://play?level_id=" + id + "\nexpect screen = mainView");
  }
  Drive("link scoopwell://play?from=mail&level_id=1003\nexpect screen = gameView");
  EXPECT_EQ(game().level->id, 1003);
}

TEST(LevelLinksTest, ParametersAreUnescapedAndMustNotRepeat) {
  // A part without an equals sign or without a name is dropped, and the fragment after the hash is
  // cut off. An empty value is kept.
  EXPECT_THAT(LevelLinks::GetParams("x://p?flag&=1&a%20b=1%2B1&c=&d=4#e=5"),
              ElementsAre(Pair("a b", "1+1"), Pair("c", ""), Pair("d", "4")));
  // One repeated name discards the whole list, including the b that appears once.
  EXPECT_THAT(LevelLinks::GetParams("x://p?a=1&b=2&a=3"), IsEmpty());
}

TEST_F(GameManagerTest, TheSignInReminderComesEveryThreeDaysUntilDeclinedFourTimes) {
  SignInReminder& reminder = game().signInReminder();
  AddStage(900, LocalDB::Stage::kMainPicker, 41);
  HexfoldKit::Get().SetCohort("gpgs_later");
  db().user_id = "77";
  // Forty solved levels are one too few; the forty-first makes the reminder due.
  for (int index = 0; index < 40; ++index) db().DidSolveLevel(90000 + index);
  EXPECT_FALSE(reminder.ShouldAskToAuthenticate());
  db().DidSolveLevel(90040);

  for (int round = 0; round < 4; ++round) {
    ASSERT_TRUE(reminder.ShouldAskToAuthenticate());
    Drive("await cancel 2\ntap cancel\nwait 1");
    // 71 hours are still too early, and one more completes the three days. After the fourth
    // refusal even that brings no further question.
    WallClock::Get().Advance(71 * 3600);
    EXPECT_FALSE(reminder.ShouldAskToAuthenticate());
    WallClock::Get().Advance(3600);
  }
  EXPECT_FALSE(reminder.ShouldAskToAuthenticate());
}

}  // namespace
}  // namespace scoopwell
