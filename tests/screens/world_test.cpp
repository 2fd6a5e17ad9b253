/*
 * Builds small worlds of test stages, launches the game on them and checks the scrolling map:
 * level buttons, gates, chests, the progress ball and stages that are not open yet. Tests move the
 * view with LookAt or touches, let frames run, and then read the sections and the ball. The
 * accessors fetch the static instances anew on each call, because a launch or a stage's release
 * date can replace them. A reference held across such a step would be stale.
 */
#include <gmock/gmock.h>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/services/notifications.h"
#include "platform/storage/database.h"
#include "platform/ui/image.h"
#include "screens/start/stage_banner.h"
#include "screens/start/start_view.h"
#include "screens/start/world_scroll.h"
#include "screens/world/chest_script.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/qb_curved_line_renderer.h"
#include "screens/world/stage_manager.h"
#include "support/game_fixture.h"
#include "support/test_stages.h"

namespace scoopwell {
namespace {

using enum LevelButtonState;
using testing::ElementsAre;

class WorldTest : public GameFixture {
 protected:
  // The stages go in before the player's level is set, and the launch comes last because it builds
  // the map from both. A stage's level ids start at its id times 1000, so stage 5 begins with
  // 5000, and a stage given no number of levels has three.
  void StartWith(const std::vector<TestStage>& stages, int level_id = 1000) {
    RemoveAllStages();
    for (const TestStage& stage : stages) AddStage(stage);
    ReachLevel(level_id);
    Launch();
  }

  void AddReward(int level_id) {
    db().content().Insert(
        rows::Reward{.id = level_id, .level_id = level_id, .reward_type = rows::RewardType::Coins});
  }

  // Ends on the start screen.
  void WinCurrentLevel() {
    // Digs straight down at x 20, from y 40 to y 11. The last command waits for the start screen,
    // as the way back takes some frames.
    Drive("tap play\nwait 1\ndig 20,40 20,11\nawait claim 10\ntap back\nuntil screen mainView 1");
  }

  // The three seconds let the view come to rest and the sections around it be built; the checks
  // that follow rely on both.
  void LookAt(int index) {
    scroll().ScrollToIndex(index, false);
    driver().Wait(3);
  }

  static LocalDB& db() { return *LocalDB::instance; }
  static WorldScroll& scroll() { return *StartView::instance->scroll; }
  // The index is the place in the world, counted from 0, and not the stage's id: with stages 1, 2,
  // 3 and 5, stage 5 is at index 3. A closing section follows the last open stage, so one stage
  // alone still has a gate at index 1.
  static const auto& sections() { return StageManager::instance->stageScripts; }
  static Vec3 ball() { return StageManager::instance->progressBall->node().position(); }

  // Gives an empty list for a section whose buttons have not been built, so look at a section
  // first if it may be out of range.
  static std::vector<LevelButtonState> StatesOf(int index) {
    std::vector<LevelButtonState> states;
    for (const auto* button : sections()[index]->levelButtons) states.push_back(button->state);
    return states;
  }

  // The level must have a button in that section, since the result of GetLevel is used unchecked.
  static float BallDistanceTo(int index, int level_id) {
    return glm::distance(ball(), sections()[index]->GetLevel(level_id)->node().position());
  }
};

TEST_F(WorldTest, LevelsAreSpreadAlongAPathThatIsDrawnAsFarAsThePlayerHasCome) {
  StartWith({{.id = 1, .levels = 10}}, 1002);
  NewStageScript& section = *sections()[0];
  // Ten levels stand 0.075 apart, beginning at 0.1: index 1 is at 0.175 and index 9 at 0.1 + 9 *
  // 0.075 = 0.775. The rest of the line leads up to the next gate.
  for (const auto& [index, progress] : {std::pair(0, 0.1f), {1, 0.175f}, {9, 0.775f}}) {
    const Vec3 place = section.levelButtons[index]->node().localPosition();
    EXPECT_LT(glm::distance(place, section.GetLinePoint(progress)), 0.02f) << index;
  }
  EXPECT_EQ(section.GetLinePoint(1), sections()[1]->gate->node().position());
  EXPECT_EQ(section.unlockedCurve->GetLinePoint(1), ball());

  // Not even a section that goes out of sight and comes back is smoothed again.
  const MeshPtr band = section.unlockedCurve->lineRenderer->mesh;
  section.SetNearView(false);
  driver().Wait(0.5f);
  EXPECT_EQ(section.unlockedCurve->lineRenderer->mesh, band);
}

TEST_F(WorldTest, GapsInThePlayersProgressAreFilled) {
  StartWith({{.id = 1}, {.id = 2, .levels = 4}, {.id = 3}});
  // Only 1002 and 2001 are solved, and the levels before them have no progress of their own. The
  // launch has to unlock 1000, 1001 and 2000, open the gate between the stages, and unlock 2002 as
  // the next level, but leave 2003 and stage 3 locked.
  db().DidSolveLevel(1002);
  db().DidSolveLevel(2001);
  Launch();
  LookAt(1);
  EXPECT_THAT(StatesOf(0), ElementsAre(Unlocked, Unlocked, Solved));
  EXPECT_THAT(StatesOf(1), ElementsAre(Unlocked, Solved, Unlocked, Locked));
  EXPECT_THAT(StatesOf(2), ElementsAre(Locked, Locked, Locked));
  // The filled gap is stored, not merely shown on the button.
  EXPECT_TRUE(db().GetLevelStats(1001)->unlocked);
  EXPECT_TRUE(sections()[1]->gate->opened);
  EXPECT_FALSE(sections()[2]->gate->opened);
}

TEST_F(WorldTest, AReleaseSnapsToTheSectionThatItAimsAt) {
  StartWith({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 5}}, 2001);
  const float aspect = StageManager::instance->aspect();
  // Sections lie 30 apart. The ball's, index 1, has its middle at 30, the closed ones follow at 60
  // and 90, and the closing section is at 120. From 16 the nearest middle is 30, while 15 is as
  // far from 0 as from 30. At 33 a speed of 0.1 ends at 34.9, still in the ball's section, but a
  // speed of 2 reaches the next one, which rests 10 * aspect short of its middle.
  const struct {
    float posY, moveY, restsAt;
  } cases[] = {
      {16, 0, 30},                 // From another section, to the middle of the ball's.
      {33, 0.1f, 34.9f},           // Within that one it glides.
      {33, 2, 60 - 10 * aspect},   // A closed section shows its gate.
      {15, 0, 0},                  // A tie goes to the lower one.
      {0, 25, 120 - 10 * aspect},  // No further than the top.
  };
  LookAt(0);
  for (const auto& [posY, moveY, restsAt] : cases) {
    // Below the middle the ball would be the nearer.
    if (posY == 16) StageManager::instance->progressBall->node().SetPosition({0, 40, 0});
    driver().Touch(TouchPhase::Began, {5, 300});
    // Position and speed are set between the two touches, with no move in between, so the release
    // starts from exactly these numbers.
    scroll().posY = posY;
    scroll().moveY = moveY;
    driver().Touch(TouchPhase::Ended, {5, 300});
    driver().Wait(3);
    EXPECT_NEAR(scroll().posY, restsAt, 0.05f) << "from " << posY << " at " << moveY;
  }

  // Even a drag stops at the ends of the world.
  Drive("touch down 5 0\ntouch move 5 1100");
  // While held, the view may go 5 * aspect beyond its highest resting place, 120 - 10 * aspect,
  // and there it stops. At the lower end the limit is 10 * aspect below the first middle.
  EXPECT_FLOAT_EQ(scroll().posY, 120 - 5 * aspect);
  Drive("touch move 5 0\ntouch up 5 0\nwait 3\ntouch down 5 1100\ntouch move 5 0");
  EXPECT_FLOAT_EQ(scroll().posY, -10 * aspect);
}

TEST_F(WorldTest, AfterAStagesLastLevelTheGateOpensAndTheBallHopsThroughIt) {
  // Level 3001 is the last of stage 3, and the next stage has id 5, so the way on must follow the
  // order of the stages and not count ids up by one.
  StartWith({{.id = 1}, {.id = 2}, {.id = 3, .levels = 2}, {.id = 5}}, 3001);
  const GateScript& gate = *sections()[3]->gate;
  Drive("tap play\nwait 1\ntap back\nwait 1");
  EXPECT_FALSE(gate.opened) << "Looking at the last level is not solving it";

  WinCurrentLevel();
  // The win alone opens nothing on the map: gate and buttons change only when the ball hops.
  EXPECT_FALSE(gate.opened);
  EXPECT_THAT(StatesOf(3), ElementsAre(Locked, Locked, Locked));

  // It keeps to the path, however long the way from the last level is.
  float furthestOffPath = 0;
  // The condition also measures: whenever it is evaluated it finds the path point nearest to the
  // ball and keeps the largest such distance. It turns true once the ball is above the gate.
  ASSERT_TRUE(driver().Until(
      [&] {
        float off = 100;
        // The points are relative to their section. Index 2 lies 2 * 30 = 60 up, so 60 is added
        // before they are compared with the ball's world position.
        for (const Vec3& point : sections()[2]->lockedCurve->smoothedPoints()) {
          off = std::min(off, glm::distance(XY(point) + Vec2(0, 60), XY(ball())));
        }
        furthestOffPath = std::max(furthestOffPath, off);
        return ball().y > gate.node().position().y;
      },
      15));
  EXPECT_LT(furthestOffPath, 0.4f);
  EXPECT_TRUE(gate.opened);

  driver().Wait(5);
  EXPECT_LT(BallDistanceTo(3, 5000), 0.01f);
  EXPECT_NEAR(scroll().posY, ball().y, 0.01f);
  EXPECT_THAT(StatesOf(2), ElementsAre(Solved, Solved));
  EXPECT_THAT(StatesOf(3), ElementsAre(Unlocked, Locked, Locked));
  Drive("expect texts has \"WORLD 4\"\ntap play\nexpect level_id = 5000");
}

TEST_F(WorldTest, AHopThatIsCutShortLeavesTheNewStageOpen) {
  StartWith({{.id = 1, .levels = 1}, {.id = 2}});
  WinCurrentLevel();
  // Play is tapped as soon as the start screen is back, before the hop can end. Level 2000 must
  // start all the same, and on the return the ball already stands on it.
  Drive("tap play\nexpect level_id = 2000\nwait 1\ntap back\nwait 1");
  EXPECT_TRUE(sections()[1]->gate->opened);
  EXPECT_THAT(StatesOf(1), ElementsAre(Unlocked, Locked, Locked));
  EXPECT_LT(BallDistanceTo(1, 2000), 0.01f);
}

TEST_F(WorldTest, AChestIsOpenedByTheHopEvenAfterQuittingAtTheWin) {
  StartWith({{.id = 1, .levels = 6}}, 1001);
  for (const int level_id : {1000, 1002, 1004}) AddReward(level_id);
  // The first relaunch makes the map take up the new rewards. The second quits right after 1001 is
  // won, so the hop to 1002 is still owed at the next start. The chest at 1000 lies behind the
  // player and is redeemed without a hop, and 1004 is still ahead.
  Drive("relaunch\ntap play\nwait 1\ndig 20,40 20,11\nawait claim 10\nrelaunch");
  const auto chestOf = [](int level_id) { return sections()[0]->GetLevel(level_id)->chest; };
  const auto isRedeemed = [](int id) {
    return db().GetOrCreateUserReward(id).state == rows::RewardState::Redeemed;
  };
  EXPECT_TRUE(isRedeemed(1000));
  EXPECT_FALSE(chestOf(1000)->node().active());
  EXPECT_FALSE(isRedeemed(1002));

  // Leaving now would lose it.
  Drive("tap play\nexpect screen = mainView");
  ASSERT_TRUE(driver().Until([&] { return isRedeemed(1002); }, 6));
  // The ball waits 0.5 short of the level while the reward is shown, and covers the rest only
  // after RewardPopupDidHide.
  EXPECT_NEAR(BallDistanceTo(0, 1002), 0.5f, 0.01f);
  StartView::instance->RewardPopupDidHide(false);
  driver().Wait(2);
  EXPECT_LT(BallDistanceTo(0, 1002), 0.01f);
  EXPECT_FALSE(isRedeemed(1004));
  EXPECT_TRUE(chestOf(1004)->node().active());
}

TEST_F(WorldTest, AnUnreleasedStageCountsDownAndThenOpens) {
  StartWith({{.id = 1, .levels = 1}, {.id = 2, .stagedata = ReleasedOn("2026-01-15 13:00:00")}});
  db().DidSolveLevel(1000);
  Launch();
  ASSERT_EQ(sections().size(), 2u);
  // Ten seconds before the release. LookAt uses up three of them, which leaves the countdown about
  // seven, so 00:00:05 is still to come.
  Drive(R"(clock "2026-01-15 12:59:50")");
  LookAt(1);
  EXPECT_FALSE(sections()[1]->gate->opened);
  EXPECT_TRUE(sections()[1]->levelButtons.empty());
  Drive("expect texts has \"00:00:05\" 3\ntap notify\nexpect controls/name lacks notify");
  EXPECT_TRUE(Notifications::Get().hasPermission());

  Drive("until level_id 2000 8\nwait 22\nexpect texts has \"WORLD 2\"");
  EXPECT_LT(BallDistanceTo(1, 2000), 0.01f);
  // While stage 2 was unreleased it was itself the last section; now that it is open, another one
  // follows it.
  EXPECT_EQ(sections().size(), 3u);
}

TEST_F(WorldTest, AStageThatNeedsANewerAppSaysSoOnceItsDateHasCome) {
  StartWith(
      {{.id = 1},
       {.id = 2,
        .stagedata = R"({"release_date": "2026-01-15 12:00:30", "required_app_version": "9.0"})"}});
  LookAt(1);
  // A Ref tests false once its object is gone, so the wait below ends when the date has come and
  // the map has been built anew.
  const Ref<StageManager> first = StageManager::instance;
  ASSERT_TRUE(driver().Until([&] { return !first; }, 40));

  driver().Wait(1);
  const Ref<StageManager> second = StageManager::instance;
  LookAt(1);
  Drive(
      "expect texts has \"You need a newer version to play these levels. Please update the app "
      "in App Store.\"\ntap update");
  EXPECT_THAT(Device::Get().openedUrls(), ElementsAre(GameGlobals::playStoreUrl));
  // The new map has to outlast the seconds spent in LookAt. A date that is already past must not
  // cause one rebuild after another.
  EXPECT_TRUE(second);
}

TEST_F(WorldTest, AnOpenSectionTakesUpItsThemesColoursAgainWhenTheViewComesToIt) {
  StartWith({{.id = 1}, {.id = 2}, {.id = 3}}, 2001);
  constexpr Color kNewFog = Color::Hex(0x336699);
  // Stages 1 and 2 are open at level 2001, and stage 3 is closed. Index 1, where the player
  // stands, comes last, so that the view has been elsewhere and really comes to it again.
  const struct {
    int index;
    bool open;
  } cases[] = {{0, true}, {2, false}, {1, true}};
  for (const auto& [index, open] : cases) {
    NewStageScript& section = *sections()[index];
    const Color before = section.fogColor;
    // Only the theme is changed here, so the section's own colour can become the new one only
    // through the view's arrival. A closed section keeps the colour it had.
    section.theme.fogColor = kNewFog;
    LookAt(index);
    EXPECT_EQ(section.fogColor, open ? kNewFog : before) << index;
  }
  // The view rests in the middle of the first section, so its fog alone is seen.
  LookAt(0);
  EXPECT_EQ(StartView::instance->banner->fogImage->color, kNewFog);
}

TEST_F(WorldTest, OddContentLeavesAWorkingScreen) {
  // Each row pairs a world with the level that play must start after level_id is solved. With no
  // data in stage 2, solving 1001 simply leads to 1002. In the first two rows 1002 ends stage 1
  // and the next stage offers nothing, so 1002 is played again. Level 2000, which is on no picker,
  // gives way to 1000.
  const struct {
    const char* what;
    std::vector<TestStage> stages;
    int level_id;
    int played;  // 0 when there is nothing to play.
  } cases[] = {
      {"a stage without levels", {{.id = 1}, {.id = 2, .levels = 0}, {.id = 3}}, 1002, 1002},
      {"unreadable data", {{.id = 1}, {.id = 2, .stagedata = "{oops"}, {.id = 3}}, 1002, 1002},
      {"no data", {{.id = 1}, {.id = 2, .stagedata = ""}}, 1001, 1002},
      {"a level on no picker", {{.id = 1}, {.id = 2, .picker = 0}}, 2000, 1000},
      {"no levels", {{.id = 1, .levels = 0}}, 1000, 0},
      {"no stages", {}, 1000, 0},
  };
  for (const auto& [what, stages, level_id, played] : cases) {
    SCOPED_TRACE(what);
    // Solves from the row before must not count in this one.
    db().player().Execute("DELETE FROM LevelStats");
    StartWith(stages, level_id);
    PlayerData::SetLevelID(level_id);
    PlayerData::SetNextDefaultLevelID(level_id);
    db().DidSolveLevel(level_id);
    Drive("relaunch\nswipe 5 300 5 900 0.2\nwait 2\ntap play");
    Drive(played ? "expect screen = gameView\nexpect level_id = " + std::to_string(played)
                 : "expect screen = mainView");
    // None of these worlds shows level 2000, and asking for it must give null in every section,
    // even where the stage's data cannot be read.
    for (NewStageScript* section : sections()) EXPECT_EQ(section->GetLevel(2000), nullptr);
  }
}

TEST_F(WorldTest, OnlyTheSectionsNearTheViewAreBuilt) {
  std::vector<TestStage> stages{{.id = 1}};
  // Ids 101 to 111 take the places 1 to 11, so index 8 is stage 108. It is too far from the start
  // to have buttons until the view goes there, and by then index 4 is out of range.
  for (int id = 101; id < 112; ++id) stages.push_back({.id = id, .levels = 1});
  StartWith(stages);
  EXPECT_TRUE(sections()[8]->levelButtons.empty());
  LookAt(8);
  EXPECT_THAT(StatesOf(8), ElementsAre(Locked));
  EXPECT_FALSE(sections()[4]->node().active());
}

TEST_F(WorldTest, AltTapsChangeProgressOnlyInADevelopmentRun) {
  // The player's run comes first, because an unlock stored by the development run could still be
  // in the database afterwards.
  for (const bool development : {false, true}) {
    options.settings.development = development;
    StartWith({{.id = 1, .levels = 8}});
    Drive("key LeftAlt down\ntap \"level 1003\"\nkey LeftAlt up");
    const std::optional<LevelStats> stats = db().GetLevelStats(1003);
    // A level without a row counts as not unlocked.
    EXPECT_EQ(stats && stats->unlocked, development);
  }
}

TEST_F(WorldTest, EveryLevelIsOpenToPlayInADevelopmentRunOrWhenAllAreUnlocked) {
  const struct {
    bool development, allUnlocked;
    LevelButtonState third;
  } cases[] = {{false, false, Locked}, {true, false, Unlocked}, {false, true, Unlocked}};
  for (const auto& [development, allUnlocked, third] : cases) {
    SCOPED_TRACE(development ? "a development run" : allUnlocked ? "all unlocked" : "a player");
    options.settings.development = development;
    StartWith({{.id = 1, .levels = 4}, {.id = 2, .stagedata = NeedsVersion("9.0")}}, 1001);
    // Set after the launch, on the GameManager that is now in use; ShowCurrent then lets the
    // sections take it up.
    GameManager::instance->allLevelsUnlocked = allUnlocked;
    StartView::instance->ShowCurrent();
    EXPECT_THAT(StatesOf(0), ElementsAre(Solved, Unlocked, third, third));
    // A development run opens the levels but still asks for the newer app; only allLevelsUnlocked
    // lifts that too.
    EXPECT_EQ(sections()[1]->stage.NeedToUpdateAppVersion(), !allUnlocked);

    Drive("wait 4\ntap \"level 1003\"\nwait 0.5");
    // A tap on a locked button leaves the player's level at 1001.
    EXPECT_EQ(PlayerData::level_id(), third == Unlocked ? 1003 : 1001);
    // Only what is shown is open: the player's own progress is as it was.
    const std::optional<LevelStats> last = db().GetLevelStats(1003 + 1);
    EXPECT_FALSE(last && last->unlocked);
  }
}

}  // namespace
}  // namespace scoopwell
