// The game manager's ways into a level: loading it, setting it up, switching and restarting.

#include <algorithm>

#include "core/adverts/adverts.h"
#include "core/camera/optimize_fps.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/level/onboarding_tutorial.h"
#include "core/model/theme.h"
#include "core/prefab_manager.h"
#include "core/sand/sand_digger.h"
#include "core/solution/solution_control.h"
#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/view/editor_view_script.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/game/undo_button_script.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// So that it is there by the time the player asks for a hint. After the build, which has read
// the stored solution: a stored text that can't be read counts as none.
void FetchSolutionAhead(GameManager& game, int level_id) {
  const LevelType type = game.levelData->levelType;
  if (type != LevelType::normal && type != LevelType::dailyLevel) return;
  LocalDB& db = *game.localDB;
  if (!game.solutions().solution) db.sync().GetSolutionQuietly(level_id);
  if ((db.isWizard || db.isAdmin) && db.GetLevelSolution(level_id)) {
    db.sync().SyncSolution(level_id);
  }
}

}  // namespace

bool GameManager::LoadLevel(int level_id) {
  std::optional<LocalDB::Level> row = localDB->GetLevelForID(level_id);
  if (!row) {
    LogWarning("There is no level {}", level_id);
    return false;
  }
  level = std::make_shared<LocalDB::Level>(std::move(*row));
  levelData = std::make_shared<LevelData>(localDB->GetLevelDataForLevel(*level));
  return true;
}

bool GameManager::EnterLevel(int level_id) {
  if (!LoadLevel(level_id)) return false;
  PlayerData::EnterNewLevel(*level, levelData->levelType != LevelType::normal);
  return true;
}

void GameManager::PlayButtonTapped() {
  const int next = PlayerData::next_default_level_id();
  if (localDB->GetLevelForID(next)) PlayerData::SetLevelID(next);
  UIManager::StateDidChange(GameState::gameView);
}

bool GameManager::StartLevel(int level_id) {
  if (!EnterLevel(level_id)) return false;
  isPlaying = true;
  SetupLevel();
  FetchSolutionAhead(*this, level_id);
  if (!LevelEditor::IsOn()) QBAnalyticsManager::instance->LevelStart(level_id);
  if (levelData->bannerAd) {
    adverts().ShowBannerAd();
  } else {
    adverts().HideBannerAd();
  }
  localDB->account().CheckIfCohortChanged();
  return true;
}

void GameManager::SwitchToLevel(int level_id, bool levelEditor) {
  const bool sameLevel = level && level->id == level_id;
  if (!EnterLevel(level_id)) {
    UIManager::StateDidChange(GameState::mainView);
    return;
  }
  // From any other screen, the change of state starts the level. Inside the game view the same
  // level is a restart, which leaves the controls as they are.
  if (UIManager::state != GameState::gameView) {
    UIManager::StateDidChange(GameState::gameView);
  } else if (sameLevel) {
    SetupLevel();
  } else {
    UIManager::ReenterGameView();
  }
  if (levelEditor) LevelEditor::instance->levelEditorEnabled = true;
  EditorViewScript::FollowEditor(LevelEditor::IsOn());
}

void GameManager::SwitchToLevel() {
  const int picker = level ? localDB->GetPickerIDforStageID(level->stage_id) : 0;
  if (picker == LocalDB::Stage::kMainPicker) {
    SwitchToLevel(PlayerData::next_default_level_id(), false);
  } else if (picker == LocalDB::Stage::kInsanePicker) {
    SwitchToLevel(PlayerData::next_insane_level_id(), false);
  }
}

void GameManager::RestartButtonTapped() {
  SolutionControl& control = solutions();
  if (LevelEditor::IsOn()) {
    LevelEditor::instance->RestartButtonTapped();
    if (LevelEditor::IsEditing()) return;
    if (control.isRecordingSolution) return control.BeginRecordSolution();
  }
  if (control.isPlayingSolution) {
    control.StopPlaying();
    ResumePhysics();
  }
  if (control.isRecordingSolution || control.isUndoingRecording) {
    control.EndRecordSolution(false);
    control.DeleteSolution(PlayerData::level_id());
  } else {
    localDB->DidRestartLevel(PlayerData::level_id());
  }

  if (!LevelEditor::IsOn()) QBAnalyticsManager::instance->LevelRestart(0);
  ++restarts;
  ++restartsFSFree;
  RestartLevelNow();
  if (UIManager::state != GameState::gameView) return;  // The level has gone.
  if (levelData->bannerAd) adverts().ShowBannerAd();
  adverts().OfferInterstitialOnRestart();
}

void GameManager::RestartLevelNow() {
  SwitchToLevel(PlayerData::level_id(), false);
  GameView::instance->RefreshSkipButton();
}

void GameManager::RestartLevel() {
  SetupLevel();
  UIManager::StateDidChange(GameState::gameView);
  GameView::instance->RefreshSkipButton();
  // The new objects have not heard of the pause.
  if (std::exchange(physicsPaused, false)) PausePhysics();
}

void GameManager::RestartLevelWithTheme(int themeIndex) {
  Log("restart level with theme index:{}", themeIndex);
  SetupLevel(themeIndex);
  GameView::instance->RefreshSkipButton();
}

void GameManager::SetupLevel(int themeIndex) {
  // A new level in the editor has its record before the server gives it a row, and may never get
  // one: there is nothing to set up until a level is entered again.
  if (!levelData || !level) return;
  OptimizeFPS::instance->UpdateQualityBasedOnCurrentFPS();
  digger().savedSand.clear();
  GameView::instance->undoButton->Setup();
  // The menu level counts too: coming back to the menu must not build it anew.
  if (std::exchange(lastLevel_id_, level->id) != level->id) {
    restarts = restartsFSFree = 0;
  }
  EditorViewScript::FollowEditor(LevelEditor::IsOn());
  SetTheme(themeIndex < 0 ? StageThemeIndex() : themeIndex);
  gameLevel->SetActive(true);
  builder().Build();
  MinigamePanelScript& panel = *GameView::instance->miniGamePanel;
  if (levelData->levelType == LevelType::basketball) {
    panel.Reset();
  } else {
    // A level can follow a basketball game without leaving the game view, through a link.
    panel.node().SetActive(false);
  }
  if (level->id == firstLevelID && !LevelEditor::IsOn()) onboarding().StartOnboardingTutorial();
}

// A level outside the stages, such as a designer's draft or one in the showroom, is dressed as the
// first stage. Its row keeps its own stage: the editor shows it, and writes it back.
int GameManager::StageThemeIndex() const {
  const int stage_id = std::max(level->stage_id, kFirstStageID);
  return localDB->GetStageForID(stage_id) ? stage_id : kFirstStageID;
}

void GameManager::SetTheme(int themeIndex) {
  if (!themePack) return;
  const std::vector<Theme>& themes = themePack->themeList;
  const bool exists = themeIndex >= 0 && themeIndex < std::ssize(themes);
  theme = std::make_shared<Theme>(themes.at(exists ? themeIndex : 0));
}

void GameManager::SetupMainMenu(bool forceReload) {
  if (GameGlobals::startViewOn) return;
  // A picker or the designer menu may have cleared the board since.
  const bool wanted =
      forceReload || lastLevel_id_ != GameGlobals::mainMenuLevelID || !builder().hasLevel();
  if (wanted && LoadLevel(GameGlobals::mainMenuLevelID)) SetupLevel();
  ResumePhysics();
}

void GameManager::CleanupLevel() { builder().CleanupLevel(); }

void GameManager::EndOnboardingTutorial() { onboarding().EndOnboardingTutorial(); }

Node* GameManager::AddLevelObject(std::string_view templateName, Vec3 position, Node* parent) {
  Node* object = PrefabManager::instance->GetInstance(templateName,
                                                      parent ? parent : gameLevel.get(), position);
  if (object) levelObjects.push_back(object);
  return object;
}

bool GameManager::isMainMenuLevel() const {
  return level && level->id == GameGlobals::mainMenuLevelID;
}

}  // namespace scoopwell
