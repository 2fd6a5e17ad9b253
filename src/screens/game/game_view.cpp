/*
 * Decides when the skip button appears, runs the video that pays for a skip, and makes a separate,
 * score-paced offer of a hint. At a level's start the button is reset and may be put on a timer; a
 * refresh can then show it at once. A tap starts the video, and its callback skips the level on
 * success and refreshes the button either way. The handles for the delayed showing and the delayed
 * bounce are shared by these paths, so a reset, a tap or hiding the screen cancels both. Solution
 * downloads report here for the developers' note and the retry popup.
 */
#include "screens/game/game_view.h"

#include "core/adverts/adverts.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "core/solution/solution_control.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/sync/content_sync.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/chance.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/reward_data.h"
#include "screens/game/skip_button.h"
#include "screens/game/undo_button_script.h"
#include "screens/popups/popup_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// From this many restarts on, the offer to skip is sometimes held back.
constexpr int kManyRestarts = 6;
constexpr float kChanceOfNoSkip = 0.2f;

constexpr char kNextRVLevelKey[] = "nextRVLevel";

GameManager& game() { return *GameManager::instance; }
bool ShowsDeveloperNotes() { return Preferences::Get().GetInt("show_fps_2021") == 1; }

}  // namespace

void GameView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void GameView::Show() {
  ViewScript::Show();
  // Must come before `RefreshSkipButton`: it resets the button and stops both timers, which would
  // undo a showing that the refresh had just made.
  SetupSkipButtonAtLevelStart();
  hintDebugText->node().SetActive(ShowsDeveloperNotes());
  if (ShowsDeveloperNotes()) UpdateHintDebugText();
  RefreshSkipButton();
  if (QBTune::gameGlobalsRemoteTune.RVOffer) ShowRVOffer();
}

void GameView::Hide() {
  // A timer left running could show or bounce the button after the screen has gone.
  showSkipButton_.Stop();
  bounceSkipButton_.Stop();
  ViewScript::Hide();
  skipButton->HideNow();
}

void GameView::HintButtonTapped() { game().solutions().HintButtonTapped(false); }

void GameView::RestartButtonTapped() { game().RestartButtonTapped(); }

bool GameView::IsSkipButtonAvailable() const {
  // Otherwise the offer would come back for the level being skipped and stay for the next.
  if (game().skipLevelInNextFrame) return false;
  LocalDB& db = *game().localDB;
  const int level_id = PlayerData::level_id();
  if (!db.IsLevelLive(level_id)) return false;
  const auto next = db.PeekNextLevelInfo(level_id, true);
  if (!next) return false;
  Log("nextlevelID:{}", next->level_id);
  // Getting the same level back means there is nothing to skip to.
  if (next->level_id == level_id) return false;

  const auto stats = db.GetLevelStats(level_id);
  if (!stats || stats->restarts < 1) return false;
  // Below 6 restarts no chance is drawn. From 6 on about one call in five refuses, and the next
  // call draws anew.
  if (stats->restarts >= kManyRestarts && Chance::Get().Value() < kChanceOfNoSkip) return false;
  if (stats->solved) return false;
  const auto nextStats = db.GetLevelStats(next->level_id);
  // A next level that is already unlocked needs no skip; one without a stats row counts as locked.
  return !nextStats || !nextStats->unlocked;
}

void GameView::SetupSkipButtonAtLevelStart() {
  skipButton->ResetButton();
  showSkipButton_.Stop();
  bounceSkipButton_.Stop();
  // A button that still shows after the reset needs no new wait, only its reminder.
  if (skipButton->isShowing && !QBAnalyticsManager::HasADefaultSkipButton()) {
    return BounceSkipButtonLater();
  }
  // Asked now, not when the timer fires; `ShowSkipButton` then checks only what may have changed
  // on the screen meanwhile.
  if (IsSkipButtonAvailable()) {
    CallAfter(showSkipButton_, GameGlobals::showSkipAfterTime, [this] { ShowSkipButton(); });
  }
}

void GameView::RefreshSkipButton() {
  if (!QBTune::gameGlobalsRemoteTune.undoRV) undoButton->node().SetActive(false);

  // With the fallback of 0 any restart count passes here, but `IsSkipButtonAvailable` still asks
  // for at least one restart in the level's stats.
  const int restartsToSkip = game().localDB->GetAppConfigInt("restartsToSkip", 0);
  const bool hasVideo = game().adverts().IsRewardedVideoAvailable();
  const char* hasVideoText = hasVideo ? "True" : "False";
  Log("Restart: restarts:{}/{} IsRewardedVideoAvailable:{}", game().restarts, restartsToSkip,
      hasVideoText);
  const bool isDefault = QBAnalyticsManager::HasADefaultSkipButton();
  if (isDefault) {
    Log("restartsToSkip:{}", restartsToSkip);
    Log("rw:{}", hasVideoText);
  }

  if (hasVideo && game().restarts >= restartsToSkip) {
    // Leaves the button and any running timer as they are, neither shown nor hidden.
    if (!IsSkipButtonAvailable()) return;
    skipButton->Show();
    if (!isDefault) BounceSkipButtonLater();
  } else if (isDefault) {
    skipButton->Hide();
  } else {
    SetupSkipButtonAtLevelStart();
  }
}

void GameView::ShowSkipButton() {
  if (AdminSettingsView::UI_is_turned_off()) return;
  const SolutionControl& solutions = game().solutions();
  if (solutions.isShowingSolution) return Log("Do not show skip button now");
  if (UIManager::state == GameState::gameView && !solutions.isPlayingSolution && !isShowingRV) {
    skipButton->Show();
    BounceSkipButtonLater();
  }
}

void GameView::BounceSkipButtonLater() {
  CallAfter(bounceSkipButton_, GameGlobals::popSkip, [this] { skipButton->Bounce(); });
}

void GameView::SkipButtonTapped() {
  Log("•••Skip button tapped");
  // Keeps `ShowSkipButton` from acting during the video; the callback clears it whether or not the
  // video succeeded.
  isShowingRV = true;
  showSkipButton_.Stop();
  bounceSkipButton_.Stop();
  skipButton->Hide();
  game().adverts().ShowRewardedVideo(Bind(this, &GameView::RewardedVideoToSkipCompleted));
}

void GameView::RewardedVideoToSkipCompleted(bool success) {
  isShowingRV = false;
  Log("•••RewardedVideoToSkipCompleted success:{}", success ? "True" : "False");
  if (success) {
    // A button that was tapped while it slid in is still there.
    skipButton->HideNow();
    game().SkipLevel();
    QBAnalyticsManager::instance->didShowRewardedVideo("skip");
  }
  RefreshSkipButton();
}

int GameView::nextRVLevel() {
  const int stored = Preferences::Get().GetInt(kNextRVLevelKey);
  // A stored 0 gives way to the remote first level, and if that is 0 too, no offer is made.
  return stored != 0 ? stored : QBTune::gameGlobalsRemoteTune.firstRVOfferLevel;
}

void GameView::ShowRVOffer() {
  if (!game().adverts().IsRewardedVideoAvailable()) return;
  if (nextRVLevel() == 0 || PlayerData::score() < nextRVLevel()) return;
  ClaimRewardPopupView::instance->ShowRV(RewardData::Load("Hint1"),
                                         Bind(this, &GameView::DidHideRVPopup));
}

void GameView::DidHideRVPopup() {
  // Counts from the score at closing, not from the old threshold: at a score of 23 and a step of
  // 10, the next offer comes at 33.
  Preferences::Get().SetInt(kNextRVLevelKey,
                            PlayerData::score() + QBTune::gameGlobalsRemoteTune.nextRVOfferLevel);
}

void GameView::UpdateHintDebugText() {
  if (game().localDB->HasSolution(PlayerData::level_id())) hintDebugText->SetText("OK");
}

void GameView::SolutionDownloadStarted(int levelID) {
  // Downloads for other levels must not change the note on the current one.
  if (ShowsDeveloperNotes() && levelID == PlayerData::level_id()) hintDebugText->SetText("D");
  Log("solution download started {} {}", levelID, PlayerData::level_id());
}

void GameView::SolutionDownloadFailed(int levelID, bool critical, bool noInternet) {
  if (ShowsDeveloperNotes() && levelID == PlayerData::level_id()) hintDebugText->SetText("F");
  // Only a download that the player is waiting for may interrupt with a popup.
  if (!critical) return;
  PopupView::instance->Setup(
      noInternet ? "No internet connection?" : "Downloading...",
      noInternet
          ? "Please check your internet connection"
          : "Could not download the solution, please check your internet connection and try again",
      "Try again", "Cancel", Bind(this, &GameView::TryToDownloadSolutionAgainButtonTapped));
}

void GameView::TryToDownloadSolutionAgainButtonTapped() {
  game().localDB->sync().GetSolutionCritical(PlayerData::level_id());
}

}  // namespace scoopwell
