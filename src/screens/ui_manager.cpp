// `StateDidChange` is in screen_transitions.cpp.
#include "screens/ui_manager.h"

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "core/solution/solution_control.h"
#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "editor/view/editor_view_script.h"
#include "platform/render/camera.h"
#include "platform/services/game_services.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "rewards/skins/skins_view.h"
#include "screens/game/game_view.h"
#include "screens/game/skip_button.h"
#include "screens/pickers/insane_view.h"
#include "screens/pickers/level_cell_script.h"
#include "screens/pickers/stage_view.h"
#include "screens/popups/popup_view.h"
#include "screens/results/level_complete_view.h"
#include "screens/settings/settings_view.h"
#include "screens/world/level_picker_button_script.h"

namespace scoopwell {
namespace {

constexpr int kMainPicker = 1;

constexpr int kDefaultSolvesBetweenSaveOffers = 200;

// Due at whole multiples of the interval: with 200, at 200 and 400 but not at 399. An interval of
// 0 or less turns the offer off, and testing that first also keeps the remainder from dividing by
// zero. The lower bound rules out 0 solved, which is a multiple of everything.
bool IsSaveOfferDue(int solved) {
  if (!QBTune::gameGlobalsRemoteTune.GPGSAuthenticateAtAppStart) return false;
  const int every =
      LocalDB::instance->GetAppConfigInt("gpgs_level", kDefaultSolvesBetweenSaveOffers);
  return every > 0 && solved >= every && solved % every == 0 &&
         !GameServices::Get().authenticated();
}

void PlayTappedLevel(int level_id) {
  Log("Level cell tapped:{}", level_id);
  if (StageView::instance) StageView::instance->Hide();
  if (InsaneView::instance) InsaneView::instance->Hide();
  GameManager::instance->SwitchToLevel(level_id, false);
}

}  // namespace

void UIManager::OnCreate() {
  // The first manager made stays the shared one; a later one does not replace it.
  if (!instance) instance = this;
  canvasTransform = &RectTransform::Of(node());
}

// Paired with `OnDisable`, so the labels follow the hints only while this component is enabled.
void UIManager::OnEnable() { PlayerData::ChangeHints.Subscribe(this, &UIManager::OnChangeHints); }

void UIManager::OnDisable() { PlayerData::ChangeHints.Unsubscribe(this); }

void UIManager::BackButtonTapped() {
  Log("Back button tapped");
  // Only a running game has to be reported and wound up. From any other state, just the editor
  // call and the change to `backState` happen.
  if (state == GameState::gameView) {
    QBAnalyticsManager::instance->LevelSkippedToMenu();
    SolutionControl& solutions = GameManager::instance->solutions();
    solutions.CleanUp();
    if (solutions.isRecordingSolution) solutions.EndRecordSolution(false);
  }
  EditorViewScript::FollowEditor(false);
  StateDidChange(backState);
}

void UIManager::NextLevelTapped() {
  SkipButton& skip = *GameView::instance->skipButton;
  if (skip.isShowing) skip.Hide();
  LevelCompleteView::instance->ContinueButtonTapped();
}

// Viewport coordinates run from 0 to 1 across the view, and the result is measured from the
// canvas's pivot. With the pivot at (0.5, 0.5) and a size of 1000 by 600, the viewport point
// (0.75, 0.5) gives (250, 0).
Vec2 UIManager::BoardToCanvas(Vec3 position) const {
  const Vec2 viewport = XY(CameraScript::instance->cam->WorldToViewport(position));
  return (viewport - canvasTransform->pivot()) * canvasTransform->size();
}

void UIManager::OkTapped() { StateDidChange(GameState::mainView); }

void UIManager::NotificationOkTapped() { QBNotificationManager::RequestPermission(); }

void UIManager::LevelCellTapped(const LevelCellScript* cell) {
  if (cell) PlayTappedLevel(cell->level_id);
}

void UIManager::LevelButtonTapped(const LevelPickerButtonScript* button) {
  if (button) PlayTappedLevel(button->level_id);
}

void UIManager::LevelCompleted(int level_id, bool firstTime) {
  Log("LevelCompleted:{} firstTime:{}", level_id, firstTime ? "True" : "False");
  const std::optional<LocalDB::Level> level = LocalDB::instance->GetLevelForID(level_id);
  const bool live = level && level->state == LocalDB::LevelState::Live;
  // A level that is unknown or not live leaves the player's progress alone. Its 0 also keeps the
  // save offer away, since `IsSaveOfferDue` needs at least one full interval.
  const int solved = live ? CountProgress(*level, firstTime) : 0;
  LevelCompleteView::instance->Show(level_id);
  if (firstTime && IsSaveOfferDue(solved)) SettingsView::instance->ShowSaveYourProgressPopup(false);
  StateDidChange(GameState::levelCompletedView);
}

// Shows the same result screen as `LevelCompleted`, but counts no progress and makes no offers.
void UIManager::MinigameCompleted(int level_id) {
  LevelCompleteView::instance->Show(level_id);
  StateDidChange(GameState::levelCompletedView);
}

int UIManager::CountProgress(const rows::Level& level, bool firstTime) {
  // Must come before the counts are read, so that they take in this level: the last of 50 then
  // gives 50 of 50, not 49.
  PlayerData::LevelCompleted(level, firstTime);
  const LocalDB& db = *LocalDB::instance;
  const int picker = db.GetPickerIDforStageID(level.stage_id);
  const int total = db.GetNumberOfStageLevels(picker);
  const int solved = db.GetNumberOfSolvedLevels(picker);
  if (SkinsView::IsOfferDue(solved)) SkinsView::instance->ShowOffer();
  Log("solved {} of {} in picker {}", solved, total, picker);
  if (picker != kMainPicker) return solved;
  // The first-time test keeps a replay in a finished picker from bringing the congratulations
  // back. The rater below is called for replays too.
  if (firstTime && solved == total) AllLevelsSolved(solved, true);
  HexfoldKit::Get().ShowAppRater();
  return solved;
}

void UIManager::AllLevelsSolved(int levels, bool firstTime) {
  const auto localized = LocalizationManager::GetLocalizedValue;
  PopupView::instance->Setup(
      localized("Congrats", "Congratulations"),
      localized("AllLevelsCompleted2",
                "You have completed all levels! New levels will be added soon."),
      localized("OK", "OK"), std::nullopt, Bind(this, &UIManager::OkTapped), "WellDone");
  // The popup appears either way, but the totals are reported only the first time.
  if (!firstTime) return;
  const LocalDB& db = *LocalDB::instance;
  QBAnalyticsManager::instance->AllLevelsCompleted(levels, db.GetTotalTimeSpent());
  db.account().ReportLevelsSolved(levels);
}

void UIManager::UpdateSolutions(int solutions, bool unlocked) {
  for (Node* icon : {solutionsIcon, solutionsIcon2}) {
    if (icon) icon->SetActive(unlocked);
  }
  for (Text* label : {solutionsLabel, solutionsLabel2}) {
    if (!label) continue;
    label->SetText(unlocked ? "" : std::to_string(solutions));
    // Both labels take their colour from the first one when it exists, so the second always
    // matches it. Once the solution is unlocked the alpha of 0 hides the label, and the icon
    // stands in for the count.
    label->color = (solutionsLabel ? solutionsLabel : label)->color.WithAlpha(unlocked ? 0 : 1);
  }
}

void UIManager::OnChangeHints() {
  // Without a database or stats for the level, the solution counts as not unlocked and the labels
  // show the number left.
  const std::optional<LevelStats> stats =
      LocalDB::instance ? LocalDB::instance->GetLevelStats(PlayerData::level_id()) : std::nullopt;
  UpdateSolutions(PlayerData::solutions(), stats && stats->solution_unlocked == 1);
}

}  // namespace scoopwell
