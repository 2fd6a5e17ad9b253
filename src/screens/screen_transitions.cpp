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
#include "platform/ui/controls/button.h"
#include "play/board/board_frame_script.h"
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

GameManager& game() { return *GameManager::instance; }
void SetBackState(GameState state) { UIManager::instance->backState = state; }

void EnterMainView() {
  if (LevelEditor::IsOn()) {
    LevelEditor::instance->levelEditorEnabled = false;
    CameraScript::instance->UpdateCameraAspect(kMenuZoom);
  }
  if (GameGlobals::startViewOn) {
    Show<StartView>();
  } else {
    game().SetupMainMenu(false);
  }
  SetBackState(GameState::mainView);
  game().adverts().HideBannerAd();
}

void EnterStageView() { SetBackState(GameState::stageView); }

// False when there is no such level.
bool EnterGameView() {
  if (!game().StartLevel(PlayerData::level_id())) return false;
  game().ResumePhysics();
  if (UIManager::state == GameState::insaneView) SetBackState(GameState::insaneView);

  Hide<StartView>();
  UIManager::instance->OnChangeHints();
  return true;
}

void EnterLevelEditorMenuView() {
  game().CleanupLevel();
  Hide<StartView>();
  game().PausePhysics();
  SetBackState(GameState::mainView);
}

void EnterLevelEditor() { SetBackState(GameState::levelEditorMenuView); }

void EnterInsaneView() {
  BoardFrameScript::instance->ShowFrame(false);
  Hide<StartView>();
  SetBackState(GameState::mainView);
  game().CleanupLevel();
  game().adverts().HideBannerAd();
}

void EnterRewardLadderView() { Hide<StartView>(); }

}  // namespace

void UIManager::StateDidChange(GameState newState) {
  if (newState == state) return Log("State was already set:{}", NameOf(state));

  // clang-format off
  switch (newState) {
    case GameState::mainView:            EnterMainView(); break;
    case GameState::stageView:           EnterStageView(); break;
    case GameState::levelEditorMenuView: EnterLevelEditorMenuView(); break;
    case GameState::levelEditor:         EnterLevelEditor(); break;
    case GameState::insaneView:          EnterInsaneView(); break;
    case GameState::rewardLadderView:    EnterRewardLadderView(); break;
    case GameState::gameView:
      if (!EnterGameView()) return StateDidChange(GameState::mainView);
      break;
    default:           break;
  }
  // clang-format on
  state = newState;
}

}  // namespace scoopwell
