/*
 * Runs the start screen: opening it swaps the game level for the stage world, puts the ball on the
 * player's level and brings the controls up to date. The sections are built once, on the first
 * `Show`, while `ShowCurrent` places the ball on each one. It takes the level waiting in
 * `PlayerData::nextLevelInfo`, and `HopTo` sends the ball there from `currentLevel`. While a hop
 * leads to a chest, taps are refused; once the reward popup closes, either the level starts or the
 * ball hops on.
 */
#include "screens/start/start_view.h"

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_buttons.h"
#include "rewards/prizes/reward_popup_script.h"
#include "rewards/skins/skins_view.h"
#include "screens/pickers/insane_button_script.h"
#include "screens/start/progress_hop.h"
#include "screens/start/stage_banner.h"
#include "screens/start/world_scroll.h"
#include "screens/ui_manager.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/stage_manager.h"

namespace scoopwell {
namespace {

// The view opens this far below the ball, and drifts up to it.
constexpr float kDrift = 5;

void ShowWorld(bool world) {
  if (StageManager::instance) StageManager::instance->node().SetActive(world);
  const GameManager* game = GameManager::instance;
  if (game && game->gameLevel) game->gameLevel->SetActive(!world);
}

// A player who had solved everything stands on the last level, and moves on once there is more.
void LookForNewLevels() {
  LocalDB& db = *LocalDB::instance;
  // A level that is already waiting must not be overwritten, and an unsolved current level is
  // still to be played.
  if (PlayerData::nextLevelInfo || !db.IsLevelSolved(PlayerData::level_id())) return;
  const std::optional<NextLevelInfo> next = db.FindNextLevelInfo(PlayerData::level_id(), true);
  if (next && !db.IsLevelSolved(next->level_id)) PlayerData::nextLevelInfo = next;
}

}  // namespace

void StartView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void StartView::Show() {
  ViewScript::Show();
  ShowWorld(true);
  skinsbutton->SetActive(QBTune::gameGlobalsRemoteTune.skinsShop);
  ShowLevelEditorButtonForWizards();
  if (!std::exchange(didSetup_, true)) {
    // The order matters: this call may change the level that `LookForNewLevels` searches from, and
    // `Init` must have made the sections before `ShowCurrent` indexes into them.
    FindCurrentDefaultStageID();
    LookForNewLevels();
    Init();
  }
  PlayerData::CheckAndRestoreLevelID();
  // Comes before the two announcements, which hold back their popups when the hop begun here leads
  // to a chest. The ladder's goes last because it also waits if the small popup is already up.
  ShowCurrent();
  ShowDailyButtons();
  AnnounceFreeSolution();
  ShowLadderButton();
  if (QBTune::gameGlobalsRemoteTune.insaneLevels &&
      PlayerData::score() >= GameGlobals::showInsaneLimit) {
    insaneButton->Show();
  }
}

void StartView::Hide() {
  ViewScript::Hide();
  hop->Stop();
  banner->Forget();
  ShowWorld(false);
}

// Each slides in while the player has not yet tapped it.
void StartView::ShowDailyButtons() {
  const GameGlobalsRemote& tune = QBTune::gameGlobalsRemoteTune;
  const Preferences& prefs = Preferences::Get();
  if (tune.dailyMinigame && PlayerData::dailyMinigameUnlocked()) {
    // No record reads as 0 taps, so a new player gets `true`.
    dailyMinigameButton->Show(prefs.GetInt(DailyMinigameButtonScript::kTapsKey, 0) == 0);
  }
  if (tune.dailyChallenge) {
    dailyChallengeButton->Show(prefs.GetInt(DailyChallengeButtonScript::kTapsKey, 0) == 0);
  }
}

// `ShowRewardPopup` clears `active` without setting the state itself, so the state alone is not
// enough.
bool StartView::IsInFront() const { return active && UIManager::state == GameState::mainView; }

bool StartView::TakesTaps() const { return IsInFront() && !hop->leadsToChest(); }

bool StartView::LevelEditorButtonVisible() {
  const LocalDB& db = *GameManager::instance->localDB;
  if (Device::Get().isDevelopment()) return true;
  switch (db.GetAppConfigInt("level_editor_available", 2)) {
    case 0:
      return false;
    case 1:
      return true;
    // Takes in 2, which also stands in for an absent setting, and every other number: 7 acts like
    // 2.
    default:
      return db.isWizard;
  }
}

void StartView::ShowLevelEditorButtonForWizards() {
  if (!instance || !instance->levelEditorButton) return;
  const bool available = LevelEditorButtonVisible();
  Log("editor available:{}", available ? "True" : "False");
  instance->levelEditorButton->SetActive(available);
}

void StartView::LevelEditorButtonTapped() {
  UIManager::StateDidChange(GameState::levelEditorMenuView);
}

void StartView::ShowCurrent() {
  hop->Stop();
  // `PlayButtonTapped` prefers `nextLevel` to the player's level, so a target kept from an earlier
  // visit could start the wrong one.
  currentLevel = nextLevel = nullptr;
  // Without a section for the stage the old index stays, because `PlaceBall` uses it unchecked and
  // -1 would read outside the list.
  if (const int index = IndexOfStage(FindCurrentDefaultStageID()); index >= 0)
    progressIndex = index;
  // Must run while `nextLevelInfo` is still set: it reads it to leave locked the stage that the
  // hop is to open.
  RefreshSections();
  PlaceBall();
  if (std::exchange(forceRefresh, false)) currentStage->RefreshLevels(true);

  // What a level of another picker left behind leads nowhere in this world.
  const std::optional<NextLevelInfo> next = std::exchange(PlayerData::nextLevelInfo, std::nullopt);
  if (next && IndexOfStage(next->stage_id) >= 0) {
    if (next->level_id != PlayerData::level_id()) HopTo(*next);
    // The player's level moves on at once, not when the ball lands, so the label below already
    // names the new one.
    PlayerData::SetLevelID(next->level_id);
  }
  const LocalDB& db = *LocalDB::instance;
  const int level_id = PlayerData::level_id();
  levelLabel->SetText(db.IsLevelLive(level_id) ? db.GetNameOfLevel(level_id) : "");
}

void StartView::PlaceBall() {
  scroll->index = progressIndex;
  currentStage = StageManager::instance->stageScripts[progressIndex];
  currentLevel = currentStage->GetLevel(PlayerData::level_id());
  Node& ball = StageManager::instance->progressBall->node();
  ball.SetActive(currentLevel != nullptr);
  if (!currentLevel) return scroll->UpdateScroll();

  ball.SetPosition(currentLevel->node().position());
  scroll->posY = ball.position().y - kDrift;
  scroll->UpdateScroll();
  // With the ball at 40 the view starts at 35, if the clamp in `UpdateScroll` allows it, and
  // drifts up 5 units in 0.1 * sqrt(5) + 0.2 + 3, about 3.4 seconds. The clamp has to come first,
  // as the drift starts from `posY`.
  scroll->ScrollToIndex(progressIndex, true);
}

void StartView::HopTo(const NextLevelInfo& next) {
  Log("Animate to new level:{}", next.level_id);
  if (next.stageWillBeUnlocked) Log("stage will be unlocked!");
  if (next.stage_id != currentStage->stage_id) {
    Log("jump to another stage!");
    progressIndex = IndexOfStage(next.stage_id);
    currentStage = StageManager::instance->stageScripts[progressIndex];
    scroll->ScrollToGate(progressIndex);
  }
  nextLevel = currentStage->GetLevel(next.level_id);
  // `currentLevel` is still the button that `PlaceBall` found, perhaps in the stage just left. If
  // either end is missing there is no hop, but `ShowCurrent` still moves the player's level on.
  if (!nextLevel || !currentLevel) return;

  LocalDB& db = *LocalDB::instance;
  std::optional<rows::UserReward>& reward = nextLevel->userReward;
  if (reward) reward = db.GetOrCreateUserReward(reward->reward_id);
  // A level that was unlocked just now starts out locked, for the hop to reveal.
  nextLevel->UpdateCell(!next.levelWasUnlocked, db.IsLevelSolved(next.level_id), false);
  hop->JumpToLevel(next);
}

void StartView::ShowRewardPopup(int reward_id) {
  active = false;
  RewardPopupScript::instance->Show(reward_id);
  if (nextLevel) PlayerData::SetLevelID(nextLevel->level_id);
}

void StartView::HideRewardPopup() {
  if (nextLevel) nextLevel->HideChest();
  RewardPopupScript::instance->Hide();
}

void StartView::RewardPopupDidHide(bool play) {
  active = true;
  // Starts the level straight from the popup, without the hop from the chest to its button.
  if (play) return PlayButtonTapped();
  if (!nextLevel) return;
  hop->JumpFromChest();
  PlayerData::SetLevelID(nextLevel->level_id);
}

void StartView::SkinsButtonTapped() {
  if (TakesTaps()) SkinsView::instance->SkinsButtonTapped();
}

void StartView::PlayButtonTapped() {
  if (hop->leadsToChest()) return;
  if (Input::Get().IsDeveloperShortcutHeld()) {
    return InsaneButtonTapped();
  }
  // A tap during a hop that leads to no chest starts the level that the ball is heading for.
  GameManager::instance->SwitchToLevel(nextLevel ? nextLevel->level_id : PlayerData::level_id(),
                                       false);
}

}  // namespace scoopwell
