/*
 * Checks how UIManager moves between game states: where back leads, what play starts, when the
 * last level is celebrated, what the solution counters show and which windows close. Direct calls
 * to StateDidChange and LevelCompleted are mixed with scripted taps. The static state, PlayerData
 * and LocalDB carry the outcome of one step into the next, so the order of the calls matters.
 */
#include "screens/ui_manager.h"

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/ui/text.h"
#include "screens/game/game_view.h"
#include "screens/popups/popup_view.h"
#include "screens/results/game_over_view.h"
#include "screens/results/level_complete_view.h"
#include "screens/start/start_view.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using enum GameState;
using UIManagerTest = GameFixture;

constexpr int kFirstLevel = GameManager::kDefaultFirstLevelID;

// DidSolveLevel runs first, being an argument, so the solve is stored by the time LevelCompleted
// starts. No ball has to be played.
void Win(int level_id) {
  UIManager::instance->LevelCompleted(level_id, LocalDB::instance->DidSolveLevel(level_id));
}

TEST_F(UIManagerTest, BackLeadsToWhereTheLevelWasStartedWithNoResultLeftOnTop) {
  const Action endings[] = {[] { Win(kFirstLevel); }, [] { GameManager::instance->GameOver(); }};
  for (const GameState origin : {mainView, stageView, insaneView}) {
    for (const Action& end : endings) {
      UIManager::StateDidChange(origin);
      GameManager::instance->SwitchToLevel(kFirstLevel, false);
      end();
      Drive("wait 3");
      EXPECT_TRUE(LevelCompleteView::instance->active || GameOverView::instance->active);
      UIManager::instance->BackButtonTapped();
      Drive("wait 3");
      EXPECT_EQ(UIManager::state, origin);
      // The state alone could be right while a result view still lay on top, so all three views
      // are checked as well.
      EXPECT_FALSE(GameView::instance->active || LevelCompleteView::instance->active ||
                   GameOverView::instance->active)
          << NameOf(origin);
    }
  }
}

TEST_F(UIManagerTest, ALevelWithNoRowLeadsToTheStartScreen) {
  UIManager::StateDidChange(insaneView);
  // No level has this id, so the request for gameView ends in mainView, not back in insaneView.
  // The tap on play then shows that the useless id does not block the next game.
  PlayerData::SetLevelID(987654);
  UIManager::StateDidChange(gameView);
  EXPECT_EQ(UIManager::state, mainView);
  Drive("tap play");
  EXPECT_EQ(UIManager::state, gameView);
}

TEST_F(UIManagerTest, TheStartScreenMovesOnToTheNextLevel) {
  Drive("tap play");
  Win(kFirstLevel);
  // Taken right after the win, before going back, and compared below with the level that play
  // really loads.
  const int next = PlayerData::nextLevelInfo.value().level_id;
  UIManager::instance->BackButtonTapped();
  Drive("tap play");
  EXPECT_NE(next, kFirstLevel);
  EXPECT_EQ(GameManager::instance->level->id, next);
}

TEST_F(UIManagerTest, OnlyTheFirstSolveOfTheLastOpenLevelIsCelebrated) {
  Drive("tap play");
  LocalDB& db = *LocalDB::instance;
  std::vector<int> levels;
  for (const LocalDB::Stage& stage : db.GetStages(1)) {
    for (const LocalDB::Level& level : db.GetStageLevels(stage.id)) levels.push_back(level.id);
  }
  // Cuts the list to the number of levels that the game counts as open, so that its last entry is
  // the one to be celebrated.
  levels.resize(db.GetNumberOfStageLevels(1));
  for (const int level_id : levels) {
    // Looked at before each win, so the popup may come only after the last one.
    EXPECT_FALSE(PopupView::instance->active);
    Win(level_id);
  }
  Drive("wait 1.2\ntap ok");
  EXPECT_EQ(UIManager::state, mainView);
  Win(levels.back());
  EXPECT_FALSE(PopupView::instance->active);
}

TEST_F(UIManagerTest, TheCountersShowTheSolutionsLeftUntilThisLevelsIsUnlocked) {
  Drive("tap play");
  const UIManager& ui = *UIManager::instance;
  PlayerData::SetSolutions(7);
  // Both labels read 7, and joined they give 77; one that lagged behind would show.
  EXPECT_EQ(ui.solutionsLabel->text() + ui.solutionsLabel2->text(), "77");
  EXPECT_FALSE(ui.solutionsIcon->active());
  // The unlock is stored before the count changes to 6, so the counters can already see it when
  // they are refreshed.
  LocalDB::instance->UnlockSolution(kFirstLevel);
  PlayerData::SetSolutions(6);
  EXPECT_EQ(ui.solutionsLabel->text() + ui.solutionsLabel2->text(), "");
  EXPECT_TRUE(ui.solutionsIcon->active() && ui.solutionsIcon2->active());
}

TEST_F(UIManagerTest, WindowsOfTheScreenLeftBehindDoNotFollowIntoTheNext) {
  AdminSettingsView::instance->Show();
  Drive("tap play");
  EXPECT_FALSE(AdminSettingsView::instance->shown);

  UIManager::StateDidChange(levelEditorMenuView);
  EXPECT_TRUE(LevelEditorMenu::instance->menuEnabled);
  UIManager::StateDidChange(levelEditor);
  EXPECT_FALSE(LevelEditorMenu::instance->menuEnabled);
}

}  // namespace
}  // namespace scoopwell
