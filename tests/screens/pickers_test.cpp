/*
 * Checks the two level pickers, the ordinary and the insane one: paging, the building of pages,
 * locks, release dates and the way into a level and back. SetUp clears the stages that come with
 * the game, and each test adds its own. Changes to the stages are made before a launch, which Open
 * does along with entering the picker. Most checks go through picker and page, which follow the
 * current screen, so they must be called while a picker is showing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/scene/node.h"
#include "screens/pickers/insane_view.h"
#include "screens/pickers/level_cell_script.h"
#include "screens/pickers/stage_picker.h"
#include "screens/pickers/stage_script.h"
#include "screens/pickers/stage_view.h"
#include "screens/ui_manager.h"
#include "support/game_fixture.h"
#include "support/test_stages.h"

namespace scoopwell {
namespace {

constexpr int kInsane = rows::Stage::kInsanePicker;

class PickersTest : public GameFixture {
 protected:
  // The launch comes first because the stages are removed from the database of a running game.
  void SetUp() override {
    Launch();
    RemoveAllStages();
  }

  static void AddStages(int count, int levels = 3) {
    for (int id = 1; id <= count; ++id) AddStage({.id = id, .levels = levels});
  }

  // Launches the game on the stages that have been added.
  void Open(GameState state = GameState::stageView) {
    Launch();
    UIManager::StateDidChange(state);
    Drive("wait 0.2");
  }

  // The quotes keep a name with a space, such as a cell's, in one piece. The wait lets a page
  // finish sliding before the next check.
  void Tap(const std::string& control) { Drive(fmt::format("tap \"{}\"\nwait 1.5", control)); }
  static std::string Cell(int stage, int number) {
    return fmt::format("level {}", TestLevelID(stage, number));
  }

  // Chooses by the current screen: in any state but insaneView this is the ordinary picker, even
  // if none is open.
  static StagePicker2& picker() {
    return UIManager::state == GameState::insaneView ? *InsaneView::instance->stagePicker
                                                     : *StageView::instance->stagePicker;
  }
  // The current page must have been built, as stageScript is empty until then.
  static StageScript& page() { return *picker().stageSections.at(picker().index()).stageScript; }
  static bool PageIsCentred() {
    return std::abs(page().node().position().x - Device::Get().screenSize.x / 2) < 0.5f;
  }
  // A section exists for each page from the start, but gets its stageScript when the page is
  // built, so counting these counts the built pages.
  static int BuiltPages() {
    return std::ranges::count_if(picker().stageSections,
                                 [](const StageSection& section) { return section.stageScript; });
  }
};

TEST_F(PickersTest, ASwipeSnapsToThePageThatItsLengthAndSpeedReach) {
  AddStages(9);
  Open();
  struct Case {
    const char* swipe;
    int page;
  };
  // Each swipe starts on the page where the last one ended. A slow 100 pixels falls back to page 0
  // and a slow 360 turns one page, while a fast 120 is enough to go from 1 to 2 and a fast 400
  // flies three pages on to 5. The last one would have far to go from page 4 and ends at the
  // first.
  for (auto [swipe, expected] : {Case{"400 350 300 350 2", 0}, Case{"480 350 120 350 2", 1},
                                 Case{"400 350 280 350 0.1", 2}, Case{"500 350 100 350 0.12", 5},
                                 Case{"100 350 400 350 2", 4}, Case{"40 350 500 350 0.1", 0}}) {
    Drive(fmt::format("swipe {}\nwait 1.5", swipe));
    ASSERT_EQ(picker().index(), expected) << swipe;
    EXPECT_TRUE(PageIsCentred()) << swipe;
    Drive(fmt::format("expect controls/name has \"{}\"", Cell(expected + 1, 1)));
  }
}

TEST_F(PickersTest, PagesAreBuiltAsThePlayerNearsThem) {
  AddStages(30);
  Open();
  // The first page and the one after it. Two pages further on, at index 2, the pages 0 to 3 have
  // been built, which makes four.
  EXPECT_EQ(BuiltPages(), 2);
  Drive("expect controls/name lacks left\ntap right\ntap right\nwait 1.5");
  EXPECT_EQ(picker().index(), 2);
  EXPECT_EQ(BuiltPages(), 4);
  Drive(R"(expect texts has "3. STAGE 3")");
}

TEST_F(PickersTest, AnOpenCellStartsItsLevelAndBackReturnsToThePicker) {
  AddStages(3);
  // The picker opens at the stage of the level reached, so stage 2 gives index 1.
  ReachLevel(TestLevelID(2, 2));
  Open();
  EXPECT_EQ(picker().index(), 1);
  // The level after the one reached is still locked, and a tap on it must not leave the picker.
  Tap(Cell(2, 3));
  EXPECT_EQ(UIManager::state, GameState::stageView);

  Tap(Cell(2, 2));
  EXPECT_EQ(UIManager::state, GameState::gameView);
  EXPECT_EQ(PlayerData::level_id(), TestLevelID(2, 2));
  // The ball is on its way to the cup, but the level ends when the player leaves it.
  Drive("dig 20,40 20,11\ntap back\nwait 6\nexpect screen = stageView");
  // Cells count from 0, so this is level 2 of the stage, which was left before the ball arrived.
  EXPECT_FALSE(page().cells[1]->solved);

  Tap(Cell(2, 2));
  Drive("dig 20,40 20,11\nuntil screen levelCompletedView 10\nawait back 5\ntap back\nwait 1");
  ASSERT_EQ(UIManager::state, GameState::stageView);
  EXPECT_TRUE(page().cells[1]->solved);
  // The win opens the next level, and the picker marks that one when the player comes back.
  EXPECT_EQ(page().bestLevelButton, page().cells[2]);
  Drive("tap close\nexpect screen = mainView\nwait 1\nawait play 10");
}

TEST_F(PickersTest, FastForwardWalksBackThroughTheStagesWithAnOpenLevel) {
  AddStages(16, 4);
  // Stage 16 is the daily games' own, and their clock would open one of its levels.
  UseSettings(R"({"tuning": {"dailyMinigame": false}})");
  ReachLevel(TestLevelID(15, 1));
  // Locked and opened again, the level is open but no longer solved, which makes stage 9 a stop on
  // the way back.
  LocalDB::instance->LockLevel(TestLevelID(9, 4));
  LocalDB::instance->UnlockLevel(TestLevelID(9, 4));
  Launch();
  // Makes the picker open at the first page, far from the stages that the button looks for.
  PlayerData::SetLevelID(TestLevelID(1, 1));
  UIManager::StateDidChange(GameState::stageView);

  Tap("fast-forward");
  EXPECT_EQ(picker().index(), 14);
  EXPECT_TRUE(PageIsCentred());
  // The jump to index 14 must not build the pages it passes.
  EXPECT_FALSE(picker().stageSections[3].stageScript) << "jumped over";
  Tap("fast-forward");
  EXPECT_EQ(picker().index(), 8);
  // After stage 15 at index 14 and stage 9 at index 8, the third tap leads to the last page.
  Tap("fast-forward");
  EXPECT_EQ(picker().index(), 15);
}

TEST_F(PickersTest, ThePagerEndsWithACountdownThatTurnsIntoItsLevels) {
  AddStages(3);
  // Gives stage 2 a release date still to come. The pager then ends at its countdown, although
  // stage 3 has levels.
  AddStage({.id = 2, .stagedata = ReleasedOn("2026-01-15 13:00:00")});
  Open();
  Tap("right");
  // The clock is moved to one second past the release while the page is open, and the levels must
  // replace the countdown there without a new visit.
  Drive(R"(expect controls/name lacks right
           expect controls/name lacks "level 2000"
           tap notify
           wait 0.5
           expect controls/name lacks notify
           clock "2026-01-15 13:00:01"
           await "level 2000" 2
           tap close)");
  // Enters the picker again before counting, as stage 3 gets its page with the new visit.
  UIManager::StateDidChange(GameState::stageView);
  EXPECT_EQ(picker().pageCount(), 3);
}

TEST_F(PickersTest, AStageThatCannotBePlayedSaysSoAndOffersNoLevels) {
  // A playable first stage, followed by one without levels, one with broken data and one that asks
  // for a newer version. Each of these three still gets a page with a notice, so the pager can go
  // on past it.
  AddStage({.id = 1});
  AddStage({.id = 2, .levels = 0});
  AddStage({.id = 3, .stagedata = "{\"release_date\": [oops"});
  AddStage({.id = 4, .stagedata = NeedsVersion("9.0")});
  Open();
  for (int stage = 2; stage <= 4; ++stage) {
    Tap("right");
    EXPECT_TRUE(page().notice->active()) << stage;
    Drive(fmt::format("expect controls/name lacks \"{}\"", Cell(stage, 1)));
    Drive("expect controls/name lacks unlock");
  }
  Tap("update");
  // Compares the whole list, so a second opening of the store would fail too.
  EXPECT_EQ(Device::Get().openedUrls(), std::vector{GameGlobals::playStoreUrl});
}

TEST_F(PickersTest, APickerWorksWithNoStagesAndWithACurrentLevelFromElsewhere) {
  // No stage has been added yet, so both pickers are opened empty and must stand a swipe.
  for (GameState state : {GameState::stageView, GameState::insaneView}) {
    Open(state);
    Drive(R"(swipe 400 500 100 500 0.2
             wait 1
             expect texts has "Coming soon"
             tap close
             expect screen = mainView)");
  }
  AddStages(2);
  AddStage({.id = 50, .picker = kInsane});
  AddStage({.id = 51, .picker = kInsane});
  Launch();
  // The current level belongs to the insane picker, so the ordinary one has no page for it and
  // must still open and start a level.
  PlayerData::SetLevelID(TestLevelID(51, 1));
  UIManager::StateDidChange(GameState::stageView);
  Tap(Cell(1, 1));
  EXPECT_EQ(PlayerData::level_id(), TestLevelID(1, 1));
}

TEST_F(PickersTest, ALockedStageOpensOnlyForAVideoWatchedToItsEnd) {
  AddStages(2);
  Open();
  LocalDB::instance->LockStage(2);
  Tap("right");
  // The video is closed after a second, which must leave the stage locked. The second one is left
  // to run, and the cells appear when it ends.
  Drive("tap unlock\nwait 1\ntap close\nwait 1");
  EXPECT_TRUE(LocalDB::instance->IsStageLocked(2));
  Drive("tap unlock\nawait \"level 2000\" 10\nwait 1");
  Tap(Cell(2, 1));
  EXPECT_EQ(UIManager::state, GameState::gameView);
}

TEST_F(PickersTest, AltTapsUnlockSolveAndLockALevelOnlyInADevelopmentRun) {
  AddStages(1);
  Open();
  Drive("key LeftAlt down");
  Tap(Cell(1, 3));
  const std::optional<LevelStats> untouched = LocalDB::instance->GetLevelStats(TestLevelID(1, 3));
  // A level never touched may have no stats at all, so a missing row counts as locked.
  EXPECT_TRUE(!untouched || untouched->unlocked <= 0);
  Drive("key LeftAlt up");

  options.settings.development = true;
  Open();
  Drive("key LeftAlt down");
  // Each tap moves the level one step on: opened, then solved, then locked again with its solved
  // mark gone.
  for (auto [unlocked, solved] : {std::pair{1, 0}, {1, 1}, {0, 0}}) {
    Tap(Cell(1, 3));
    const LevelStats stats = LocalDB::instance->GetLevelStats(TestLevelID(1, 3)).value();
    EXPECT_EQ(std::pair(stats.unlocked, stats.solved), std::pair(unlocked, solved));
  }
}

TEST_F(PickersTest, EveryCellIsOpenToPlayInADevelopmentRunOrWhenAllAreUnlocked) {
  AddStages(3);
  // Stage 2 is still to come, so the pager normally ends there with 2 pages. With all levels
  // unlocked it goes on to stage 3.
  AddStage({.id = 2, .stagedata = ReleasedOn("2030-01-01 00:00:00")});
  for (const auto& [development, allUnlocked] :
       {std::pair{false, false}, {true, false}, {false, true}}) {
    const bool open = development || allUnlocked;
    options.settings.development = development;
    Launch();
    // Set after the launch, which creates the manager, and before the picker is entered.
    GameManager::instance->allLevelsUnlocked = allUnlocked;
    UIManager::StateDidChange(GameState::stageView);
    // Nor does the pager end at a stage that is still to come.
    EXPECT_EQ(picker().pageCount(), allUnlocked ? 3 : 2);
    Tap(Cell(1, 3));
    EXPECT_EQ(UIManager::state, open ? GameState::gameView : GameState::stageView) << open;
    EXPECT_EQ(PlayerData::level_id(), open ? TestLevelID(1, 3) : TestLevelID(1, 1));
  }
}

TEST_F(PickersTest, TheInsanePickerPagesAndPlaysItsOwnPath) {
  AddStages(1);
  AddStage({.id = 50, .picker = kInsane});
  AddStage({.id = 51, .picker = kInsane});
  // The path's next level is in stage 50, while the test goes on to play one in stage 51, so the
  // two can be told apart below.
  PlayerData::SetNextInsaneLevelID(TestLevelID(50, 1));
  Open(GameState::insaneView);
  Drive("swipe 480 350 120 350 0.5\nwait 1.5");
  Tap(Cell(51, 1));
  EXPECT_EQ(PlayerData::level_id(), TestLevelID(51, 1));
  Tap("back");
  ASSERT_EQ(UIManager::state, GameState::insaneView);
  EXPECT_EQ(picker().index(), 1);
  // Play follows the path's own next level, not the page on view, which is still that of stage 51.
  Tap("play");
  EXPECT_EQ(PlayerData::level_id(), TestLevelID(50, 1));
  // Leaving the insane picker gives the player back the current level of the ordinary path.
  Drive("tap back\nwait 1\ntap close\nexpect screen = mainView\nexpect level_id = 1000");
}

TEST_F(PickersTest, TheWelcomeStageOpensOnceAndEndsWithItsLevelsShown) {
  AddStages(1);
  AddStage({.id = 34, .levels = 9, .picker = kInsane});
  AddStage({.id = 35, .picker = kInsane});
  // Solves eight of the nine levels and leaves the last one open.
  for (int number = 1; number <= 8; ++number) {
    LocalDB::instance->DidSolveLevel(TestLevelID(34, number));
  }
  Open(GameState::insaneView);
  // The opening cannot be closed while it runs. It ends when the levels of stage 35 show, and the
  // close button works from then on.
  Drive("expect controls/name lacks close\nawait \"level 35000\" 3\ntap close");
  UIManager::StateDidChange(GameState::insaneView);
  // Gives a second opening the time to start and move the pages before the index is read.
  Drive("wait 2");
  EXPECT_EQ(picker().index(), 0);
}

TEST_F(PickersTest, TheInsaneButtonIsAnnouncedOnceAndThenStays) {
  // Four stages of 16 levels and 11 levels of the fifth make 75, the score at which the main
  // view's button shows. Level 12 of stage 5 is the first with that many before it; level 11 has
  // 74.
  AddStages(5, 16);
  ReachLevel(TestLevelID(5, 11));
  Launch();
  Drive("wait 2\nexpect controls/name lacks insane\nexpect controls/name lacks ok");
  ReachLevel(TestLevelID(5, 12));
  Launch();
  Drive("wait 2\nexpect controls/name lacks insane\ntap ok\nawait insane 2");
  // On the next launch the button is there at once, with no announcement to confirm first.
  Launch();
  Drive("wait 0.1\ntap insane\nexpect screen = insaneView");
}

}  // namespace
}  // namespace scoopwell
