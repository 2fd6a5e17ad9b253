/*
 * Fills one picker page and switches it between a grid of level cells and a notice. `Setup` stores
 * the stage and `Init` picks the mode from the countdown and the update flag. The cells are built
 * by the first showing and stay until `HideWhenLeaving` drops them. `OnFrame` runs the countdown
 * and turns to the levels when it ends. After a rewarded video the stage is unlocked in the
 * database and the cells are rebuilt from there.
 */
#include "screens/pickers/stage_script.h"

#include <algorithm>
#include <cmath>

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/sync/content_sync.h"
#include "data/text_forms.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "screens/effects/star_party.h"
#include "screens/pickers/level_cell_script.h"
#include "screens/pickers/place_card.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// A page has room for a square of this many cells a side; more are made smaller.
constexpr int kFullSizeColumns = 4;
constexpr int kFramesBetweenCountdowns = 10;
constexpr float kUnlockButtonDelay = 0.25f;
constexpr float kUnlockButtonInSeconds = 1;
constexpr float kUnlockButtonOutSeconds = 0.5f;
constexpr float kHiddenSize = 0.0001f;

LocalDB& db() { return *LocalDB::instance; }

}  // namespace

void StageScript::Setup(const rows::Stage& stage, int stageNumber, const Theme& theme) {
  this->stage = stage;
  place->SetTheme(theme);
  stageTitle->SetText(fmt::format("{}. {}", stageNumber, ToUpper(stage.title)));
  InitFromStage();
  if (timeLeft > 0) Log("secondsTilRelease:{}", timeLeft);
}

void StageScript::InitFromStage() {
  Init(stage.NeedToUpdateAppVersion(), std::max(stage.SecondsTilRelease(true), 0));
}

// The countdown outranks the request to update: with 90 seconds left and `requireUpdate` set, the
// page counts down, and the update button appears only once an `Init` finds no time left.
void StageScript::Init(bool requireUpdate, int timeLeft) {
  this->requireUpdate = requireUpdate;
  this->timeLeft = timeLeft;
  const bool countsDown = timeLeft > 0;
  const bool asksToUpdate = requireUpdate && !countsDown;
  const bool showsLevels = !countsDown && !requireUpdate && HasLevelsToOffer();

  levelGrid->node().SetActive(showsLevels);
  notice->SetActive(!showsLevels);
  comingSoon->SetActive(!asksToUpdate);
  notifyButton->SetActive(countsDown && !QBNotificationManager::NotificationsAccepted());
  updateButton->SetActive(asksToUpdate);
  unlockButton->SetActive(false);
  if (!showsLevels) stageBody->SetText(NoticeText());
}

bool StageScript::HasLevelsToOffer() const {
  return stage.IsReleased(true) && !db().GetStageLevels(stage.id).empty();
}

std::string StageScript::NoticeText() const {
  const auto localized = LocalizationManager::GetLocalizedValue;
  const std::string soon = localized("SoonReleased", "This stage will be released soon.\n");
  if (timeLeft > 0) return fmt::format("{}\n<size=32>{}</size>", Trim(soon), ToTimeLeft(timeLeft));
  if (requireUpdate) {
    return localized(
        "NeedUpdate",
        "You need a newer version to play these levels. Please update the app in App Store.");
  }
  // Reached only with no countdown and no update due, so a stage in review shows this when it has
  // no levels to offer.
  if (stage.state == rows::LevelState::InReview) {
    return localized("Test Stage",
                     "Here are some new levels we want you to test, please let us know what you "
                     "think about them");
  }
  return std::string(Trim(soon));
}

// The counter is raised first in the test, so it moves on every frame and the clock is read on
// each tenth. Once the time is up, the second test keeps the page from being turned over again.
void StageScript::OnFrame() {
  if (++counter_ % kFramesBetweenCountdowns != 0 || timeLeft <= 0) return;
  timeLeft = stage.SecondsTilRelease(true);
  if (timeLeft > 0) return stageBody->SetText(NoticeText());
  // Cells can have been built behind the countdown. Dropping them makes `Show` build them afresh,
  // under the flags that `InitFromStage` has just set.
  HideWhenLeaving();
  InitFromStage();
  Show();
}

// A level is open if its own record says so or if the level before it is solved. With `solved` at
// 1 for the first and no records for the next two, the second is opened and stored, and the third
// stays locked.
void StageScript::SetupCellsForStage() {
  HideWhenLeaving();
  bool previousSolved = false;
  for (const rows::Level& level : db().GetStageLevels(stage.id)) {
    const LevelStats stats = db().GetLevelStats(level.id).value_or(LevelStats());
    // Stored even while an update is required, though the cell then shows as locked. `stats` was
    // read before this write, so the next line goes by `previousSolved` as well.
    if (previousSolved && stats.unlocked <= 0) db().UnlockLevel(level.id);
    const bool unlocked = (previousSolved || stats.unlocked > 0) && !requireUpdate;
    previousSolved = stats.solved == 1;

    Node& node = levelGrid->node().AddChild(fmt::format("level {}", level.id), cellTemplate);
    LevelCellScript* cell = cells.emplace_back(node.Get<LevelCellScript>());
    cell->Setup(level.id, std::to_string(cells.size()), unlocked,
                stats.solved > 0 && !requireUpdate);
    if (unlocked) bestLevelButton = cell;
  }
  FitGrid();
}

// The side is the square root of the count, rounded up, but at least 4: 16 cells give 4 columns at
// full size, 17 give 5 at a scale of 0.8. The cast keeps 4 / 5 from being cut to 0.
void StageScript::FitGrid() {
  const int columns = std::max<int>(kFullSizeColumns, std::ceil(std::sqrt(cells.size())));
  levelGrid->arrangement.columns = columns;
  levelGrid->node().SetScale(static_cast<float>(kFullSizeColumns) / columns);
}

void StageScript::UpdateThisStage() {
  if (cells.empty()) SetupCellsForStage();
  for (LevelCellScript* cell : cells) cell->HideNow();
}

void StageScript::Show() {
  UpdateThisStage();
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Show(i);
}

void StageScript::ShowNow() {
  UpdateThisStage();
  for (LevelCellScript* cell : cells) cell->ShowNow();
}

void StageScript::Hide() {
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Hide(std::ssize(cells) - i);
  StartRoutine(unlockButtonMoving_, HideUnlock_CR());
}

void StageScript::HideNow() {
  for (LevelCellScript* cell : cells) cell->HideNow();
  unlockButtonMoving_.Stop();
  unlockButton->SetActive(false);
}

// `cells` and `bestLevelButton` point into the nodes destroyed here, so they must be cleared along
// with them. An empty `cells` is also what makes `UpdateThisStage` build again.
void StageScript::HideWhenLeaving() {
  levelGrid->node().DestroyChildren();
  cells.clear();
  bestLevelButton = nullptr;
}

void StageScript::ShowUnlock() {
  const bool hasVideo =
      GameManager::instance->adverts().IsRewardedVideoAvailable() || Device::Get().isDevelopment();
  unlockButton->SetActive(hasVideo && HasLevelsToOffer());
  StartRoutine(unlockButtonMoving_, ShowUnlock_CR());
}

Routine StageScript::ShowUnlock_CR() {
  unlockButton->SetScale(0);
  co_await Seconds(kUnlockButtonDelay);
  co_await Animate(kUnlockButtonInSeconds, [&](float t) {
    unlockButton->SetScale(QBLerp::EaseOutBounce(0.f, 1.f, t, kUnlockButtonInSeconds));
  });
}

Routine StageScript::HideUnlock_CR() {
  // Starting from the present size keeps a button that is still growing from jumping.
  const float from = unlockButton->scale().x;
  co_await Animate(kUnlockButtonOutSeconds, [&](float t) {
    unlockButton->SetScale(QBLerp::EaseInOutCubic(from, kHiddenSize, t, kUnlockButtonOutSeconds));
  });
  unlockButton->SetScale(1);
  unlockButton->SetActive(false);
}

void StageScript::Unlock() {
  party->Show();
  HideNow();
}

void StageScript::NextLevelTapped() { UIManager::instance->NextLevelTapped(); }

void StageScript::BestLevelTapped() {
  Log("best level tapped{}", bestLevelButton ? bestLevelButton->node().name() : "");
  UIManager::instance->LevelCellTapped(bestLevelButton);
}

void StageScript::NotifyButtonTapped() {
  QBNotificationManager::RequestPermission();
  notifyButton->SetActive(false);
}

void StageScript::UpdateButtonTapped() { GameManager::instance->UpdateButtonTapped(); }

void StageScript::UnlockButtonTapped() {
  Log("•••Unlock Stage button tapped");
  GameManager::instance->adverts().ShowRewardedVideo(
      Bind(this, &StageScript::RewardedVideoToUnlockStageCompleted));
}

// On a development device a failed video counts too. The stage is unlocked before
// `SetupCellsForStage`, which reads the levels' state from the same database; `Unlock` then leaves
// the new cells shrunk, so `Show` has to come last to bring them in.
void StageScript::RewardedVideoToUnlockStageCompleted(bool success) {
  Log("RewardedVideoToUnlockStageCompleted success:{}", success ? "True" : "False");
  if (!success && !Device::Get().isDevelopment()) return;
  QBAnalyticsManager::instance->didShowRewardedVideo("unlock");
  db().UnlockStage(stage.id);
  SetupCellsForStage();
  Unlock();
  Show();
  db().sync().DownloadSolutionsForStage(stage.id);
}

}  // namespace scoopwell
