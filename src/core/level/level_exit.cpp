// The game manager's ways out of a level: winning, losing, skipping and going back.

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "core/sign_in_reminder.h"
#include "core/solution/solution_control.h"
#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/daily/daily_minigame.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "screens/game/game_view.h"
#include "screens/game/undo_button_script.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// A longer wait between the last stroke and the win is no time spent playing.
constexpr float kLongestCountedWait = 15;

bool IsClaimedOnStartView(LocalDB::RewardType type) {
  const GameGlobalsRemote& tune = QBTune::gameGlobalsRemoteTune;
  switch (type) {
    case LocalDB::RewardType::Notifications:
      return false;
    case LocalDB::RewardType::Undo:
      return tune.undoRV;
    case LocalDB::RewardType::DailyMinigame:
      return tune.dailyChallenge;
    default:
      return true;
  }
}

bool IsToClaim(LocalDB& db, const LocalDB::UserReward& userReward) {
  if (userReward.state != LocalDB::RewardState::Unlocked) return false;
  const auto reward = db.GetReward(userReward.reward_id);
  return reward && IsClaimedOnStartView(reward->reward_type);
}

}  // namespace

void GameManager::GameOver() {
  // The board plays on behind a win, and a spare ball that is lost then takes nothing away.
  if (UIManager::state == GameState::levelCompletedView) return;
  UIManager::StateDidChange(GameState::gameOverView);
  GameView::instance->undoButton->Setup();
  isPlaying = false;
}

void GameManager::LevelCompleted() {
  const int level_id = level->id;
  const float waited = Time::Get().now() - lastActiveTime;
  if (waited < kLongestCountedWait) localDB->AddTimeSpent(level_id, waited);

  firstSolve = localDB->DidSolveLevel(level_id);
  if (levelData->levelType == LevelType::normal) {
    const auto next = localDB->FindNextLevelInfo(level_id, firstSolve);
    if (next) localDB->UnlockLevel(next->level_id);
  }
  solutions().autoplayTryNum = 0;
  isPlaying = false;
  QBAnalyticsManager::instance->LevelCompleted(level_id);
  if (levelData->levelType == LevelType::dailyLevel && DailyChallengeView::MayOpen()) {
    // The week's view, with the day ticked off, takes the place of the level-complete screen.
    if (firstSolve && daily().dailyChallenge) daily().dailyChallenge->winStreak += 1;
    DailyChallengeView::instance->Show();
  } else {
    UIManager::instance->LevelCompleted(level_id, firstSolve);
  }
  GameView::instance->undoButton->Setup();
}

void GameManager::ScratchGameCompletedNow() {
  const float waited = Time::Get().now() - lastActiveTime;
  if (waited < kLongestCountedWait) localDB->AddTimeSpent(level->id, waited);
  isPlaying = false;
}

void GameManager::LevelUp(bool showAd, bool skipLevel) {
  int level_id = level->id;
  if (skipLevel || (localDB->IsLevelSolved(level_id) && localDB->IsLevelLive(level_id))) {
    const auto next = localDB->FindNextLevelInfo(level_id, true);
    if (!next || next->level_id == level_id) {
      UIManager::StateDidChange(GameState::mainView);
      return;
    }
    level_id = next->level_id;
    localDB->UnlockRewardForLevelID(level_id);
  }
  SwitchToLevel(level_id, false);
  if (UIManager::state != GameState::gameView) return;  // The level has gone.
  if (!signInReminder().ShouldAskToAuthenticate() && showAd) adverts().OfferInterstitialOnLevelUp();
}

bool GameManager::CheckExitToStartView(bool firstSolved) {
  std::optional<NextLevelInfo>& next = PlayerData::nextLevelInfo;
  if (!next) next = localDB->FindNextLevelInfo(level->id, firstSolved);
  if (!next) return true;
  if (const auto userReward = localDB->GetUserRewardForLevel(next->level_id)) {
    return IsToClaim(*localDB, *userReward) || next->stageWillBeUnlocked;
  }
  // A prize on the ladder is news, also at the end of a stage.
  if (QBTune::gameGlobalsRemoteTune.XPLadder && RewardLadderView::ShouldJumpToLadder()) {
    if (StartView::instance) StartView::instance->showLadderPopup = true;
    return true;
  }
  return next->stageWillBeUnlocked;
}

void GameManager::SkipLevel() {
  restarts = restartsFSFree = 0;
  skipLevelInNextFrame = true;
}

void GameManager::SkipLevelNow() {
  localDB->account().ReportLevelSkipped(level->id);
  const auto next = PlayerData::nextLevelInfo = localDB->FindNextLevelInfo(level->id, true);
  if (next) {
    localDB->UnlockLevel(next->level_id);
    localDB->UnlockRewardForLevelID(next->level_id);
  }
  if (CheckExitToStartView(true) || next->level_id == level->id) return BackButtonTapped();

  QBAnalyticsManager::instance->LevelSkipped();
  // Entering a level moves only the main path along.
  if (localDB->GetPickerIDforStageID(next->stage_id) == LocalDB::Stage::kInsanePicker) {
    PlayerData::SetNextInsaneLevelID(next->level_id);
  }
  SwitchToLevel(next->level_id, false);
}

void GameManager::BackButtonTapped() {
  EndOnboardingTutorial();
  if (!adverts().OfferInterstitialOnBack()) GoBack();
}

void GameManager::GoBack() {
  // Going back cleans the level up, so its type is asked first.
  const bool fromDailyLevel = levelData && levelData->levelType == LevelType::dailyLevel;
  UIManager::instance->BackButtonTapped();
  if (fromDailyLevel) DailyChallengeView::instance->Show();
}

}  // namespace scoopwell
