// What entering each `GameState` shows, hides, starts and ends.
#include "core/adverts/adverts.h"
#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "editor/view/editor_view_script.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "play/board/board_frame_script.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "rewards/offline_ad/offline_ad_script.h"
#include "rewards/scratch/scratch_game_view.h"
#include "rewards/seasons/seasons.h"
#include "rewards/shop/shop_view.h"
#include "screens/game/game_view.h"
#include "screens/game/level_plate_script.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/game/undo_button_script.h"
#include "screens/menu/main_view.h"
#include "screens/pickers/insane_view.h"
#include "screens/pickers/stage_view.h"
#include "screens/results/game_over_view.h"
#include "screens/results/level_complete_view.h"
#include "screens/settings/credits_view.h"
#include "screens/settings/settings_view.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// The zoom that the camera returns to after editing.
constexpr float kMenuZoom = 8;

// A view that the scene lacks is passed over.
template <typename View>
void Show() {
  if (View::instance) View::instance->Show();
}

template <typename... Views>
void Hide() {
  ((Views::instance ? Views::instance->Hide() : void()), ...);
}

// These lie over the pickers and menus, so every way out of a level hides them all.
void HideLevelScreens() { Hide<GameView, ScratchGameView, LevelCompleteView, GameOverView>(); }

// Likewise, whatever is entered from the start screen.
void HideMenus() { Hide<StageView, InsaneView, SettingsView, CreditsView, RewardLadderView>(); }

GameManager& game() { return *GameManager::instance; }
void SetBackState(GameState state) { UIManager::instance->backState = state; }

void EnterMainView() {
  if (LevelEditorMenu::instance) LevelEditorMenu::instance->Hide();
  if (LevelEditor::IsOn()) {
    LevelEditor::instance->LeaveEditor();
    CameraScript::instance->UpdateCameraAspect(kMenuZoom);
    EditorViewScript::FollowEditor(false);
  }
  if (GameGlobals::startViewOn) {
    Show<StartView>();
  } else {
    // The stage world gives the board back as it goes; the menu's buttons then find their places.
    Hide<StartView>();
    Show<MainView>();
    game().SetupMainMenu(false);
  }
  Hide<OfflineAdScript>();
  HideLevelScreens();
  HideMenus();
  SetBackState(GameState::mainView);
  game().adverts().HideBannerAd();
}

// A picker fills the screen. A level left running behind it could be won or lost unseen.
void ClearScreenForPicker() {
  Hide<StartView, MainView>();
  HideLevelScreens();
  HideMenus();
  game().CleanupLevel();
  game().gameLevel->SetActive(false);
  game().adverts().HideBannerAd();
}

void EnterStageView() {
  ClearScreenForPicker();
  Show<StageView>();
  SetBackState(GameState::stageView);
}

void SetUpLevelControls(int level_id) {
  GameView& view = *GameView::instance;
  view.solutionButton->interactable = true;
  const bool basketball = game().levelData->levelType == LevelType::basketball;
  view.miniGamePanel->node().SetActive(basketball);
  switch (game().levelData->levelType) {
    case LevelType::basketball:
      view.miniGamePanel->Show1(game().localDB->GetLevelStats(level_id));
      view.solutionButton->node().SetActive(false);
      view.undoButton->node().SetActive(false);
      break;
    case LevelType::scratchGame:
      view.Hide();
      Show<ScratchGameView>();
      break;
    default:
      view.solutionButton->node().SetActive(true);
      if (QBTune::gameGlobalsRemoteTune.undoRV) view.undoButton->node().SetActive(true);
      // The editor names the level in its own window, and the plate's place at the board's foot
      // is where the editor marks the banner's band.
      if (AdminSettingsView::UI_is_turned_off() || LevelEditor::IsOn()) break;
      view.levelPlate->Show(game().localDB->GetNameOfLevel(level_id),
                            game().localDB->GetDiffcultyOfLevelID(level_id));
  }
}

// False when there is no such level.
bool EnterGameView() {
  if (!game().StartLevel(PlayerData::level_id())) return false;
  game().ResumePhysics();
  if (UIManager::state == GameState::insaneView) SetBackState(GameState::insaneView);

  Hide<MainView, StartView, LevelCompleteView, ScratchGameView>();
  Show<GameView>();
  HideMenus();
  Hide<GameOverView, AdminSettingsView>();
  UIManager::instance->OnChangeHints();
  SetUpLevelControls(PlayerData::level_id());
  return true;
}

void EnterLevelEditorMenuView() {
  if (LevelEditor::IsOn()) LevelEditor::instance->LeaveEditor();
  game().CleanupLevel();
  Hide<MainView, StartView>();
  game().PausePhysics();
  HideMenus();
  HideLevelScreens();
  Show<LevelEditorMenu>();
  SetBackState(GameState::mainView);
}

void EnterLevelEditor() {
  Hide<LevelEditorMenu, LevelCompleteView, GameOverView>();
  SetBackState(GameState::levelEditorMenuView);
}

void EnterInsaneView() {
  BoardFrameScript::instance->ShowFrame(false);
  ClearScreenForPicker();
  Show<InsaneView>();
  SetBackState(GameState::mainView);
}

void EnterGameOverView() {
  Hide<LevelCompleteView>();
  Show<GameOverView>();
}

void EnterRewardLadderView() {
  Hide<MainView, StartView, DailyChallengeView>();
  HideMenus();
  Show<RewardLadderView>();
  HideLevelScreens();
}

}  // namespace

void UIManager::StateDidChange(GameState newState) {
  if (newState == state) return Log("State was already set:{}", NameOf(state));

  // The shop can lie over any screen.
  Hide<ShopView>();

  // clang-format off
  switch (newState) {
    case GameState::mainView:            EnterMainView(); break;
    case GameState::stageView:           EnterStageView(); break;
    case GameState::settingsView:
      Show<SettingsView>();
      game().seasons().ResetHalloweenTrick();
      break;
    case GameState::levelCompletedView:  Hide<GameOverView>(); break;
    case GameState::levelEditorMenuView: EnterLevelEditorMenuView(); break;
    case GameState::levelEditor:         EnterLevelEditor(); break;
    case GameState::insaneView:          EnterInsaneView(); break;
    case GameState::gameOverView:        EnterGameOverView(); break;
    case GameState::rewardLadderView:    EnterRewardLadderView(); break;
    case GameState::gameView:
      if (!EnterGameView()) return StateDidChange(GameState::mainView);
      break;
    case GameState::shopView:            Show<ShopView>(); break;
    case GameState::loading:
    case GameState::nextLevel:           break;
  }
  // clang-format on
  state = newState;
}

void UIManager::ReenterGameView() {
  // Hiding drops the last level's pending skip offer and its skip button.
  Hide<GameView>();
  if (!EnterGameView()) StateDidChange(GameState::mainView);
}

}  // namespace scoopwell
