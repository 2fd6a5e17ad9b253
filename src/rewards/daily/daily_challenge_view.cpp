/*
 * Opens, fills and closes the daily challenge popup. Show starts the opening animation, has
 * DailyMinigame rebuild the week's record, and passes that record to SetupView, which spreads it
 * over the cells. Taps on cells come back here: PlayButtonTapped hides the popup and starts the
 * level in dailyLevel, which the cell has set beforehand. The start view is made inactive while
 * the popup is up, and Hide makes it active again, so each way of closing has to end in Hide.
 */
#include "rewards/daily/daily_challenge_view.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "core/qb_tune.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_buttons.h"
#include "rewards/daily/daily_cell_script.h"
#include "rewards/daily/daily_challenge.h"
#include "rewards/daily/daily_minigame.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kPopupSeconds = 0.5f;
constexpr float kShowAfterLoad = 1;
// Each frame moves the popup on by at least this much, so it opens even on a clock that stands.
constexpr float kLeastFrameSeconds = 1.f / 120;

struct Box {
  Vec2 position;
  Vec2 size;
};

// The daily challenge button's rectangle, in the space that the popup is placed in.
Box ClosedBox(const RectTransform& popup, Vec2 openPosition) {
  const DailyChallengeButtonScript* button = DailyChallengeButtonScript::instance;
  const Node* parent = popup.node().parent();
  // With no button to grow from, the popup starts with no size at its open position.
  if (!button || !button->rTRN || !parent) return {openPosition, {}};
  const RectTransform& from = *button->rTRN;
  const Rect rect = from.rect();
  // The middle of the rectangle, not the node's own origin, which lies wherever the pivot is. A
  // tab of 80 by 64 with its pivot halfway up the left edge has its middle at (40, 0).
  const Vec3 centre = from.node().ToWorld(Vec3((rect.min + rect.max) / 2.f, 0));
  return {XY(parent->ToLocal(centre)), from.size()};
}

DailyMinigame& daily() { return GameManager::instance->daily(); }

// True when the record lists today's level as locked. The record keeps the rows as they were read,
// so this can hold although the check has unlocked the level in the database since.
bool TodayWasReadLocked() {
  const DailyMinigame& today = daily();
  if (!today.dailyLevel || !today.dailyChallenge) return false;
  return std::ranges::any_of(today.dailyChallenge->levelList, [&](const auto& row) {
    return row.level_id == today.dailyLevel->id && row.unlocked <= 0;
  });
}

}  // namespace

void DailyChallengeView::OnCreate() {
  instance = this;
  // The layout's rectangle is the open one; its size is its own, whatever the screen.
  popupPosition = popupRect->anchoredPosition();
  // Both values must be taken before the first animation, which moves and resizes this same
  // rectangle.
  popupSize = popupRect->size();
  ViewScript::OnCreate();
  Scene::Get().loaded.Subscribe(this, &DailyChallengeView::ShowOnSceneLoaded);
  // The view is built while its own scene's load is announced, too late to hear of it.
  ShowOnSceneLoaded();
}

void DailyChallengeView::ShowOnSceneLoaded() {
  // Asked only when the delay is over: the game manager picks today's level once it has started.
  CallAfter(delayedShow_, kShowAfterLoad, [this] {
    if (!daily().HasPlayedTodaysMiniGame()) Show();
  });
}

bool DailyChallengeView::MayOpen() {
  return QBTune::gameGlobalsRemoteTune.dailyChallenge && PlayerData::dailyMinigameUnlocked();
}

void DailyChallengeView::Show() {
  if (!MayOpen()) return;
  if (StartView::instance) StartView::instance->active = false;
  StartRoutine(popping_, Popup_CO(true, nullptr));
  ViewScript::Show();
  MinigamePanelScript::GetTimeLeftToNextMinigame(true);
  // Rebuilds the record, so that levels solved since the last opening show, and points dailyLevel
  // at today again after a cell has set it to another day. False keeps a solved level solved.
  daily().CheckDailyMiniGame(false);
  // A check opens today's level after reading it; on a new day a second one finds it open, where
  // the first would offer it as a missed day.
  if (TodayWasReadLocked()) daily().CheckDailyMiniGame(false);
  // Still null if no check has found a daily level; the cells then stay as they were.
  if (daily().dailyChallenge) SetupView(*daily().dailyChallenge);
}

void DailyChallengeView::Hide() {
  // Without this, a popup still waiting for its delay would open after it had been dismissed.
  delayedShow_.Stop();
  popping_.Stop();
  ViewScript::Hide();
  if (StartView::instance) StartView::instance->active = true;
}

// Both directions run through the same code with the two rectangles swapped. The closed one is
// worked out at every run, from where the button is at that moment.
Routine DailyChallengeView::Popup_CO(bool show, std::function<void()> completeCallback) {
  const Box open{popupPosition, popupSize};
  const Box closed = ClosedBox(*popupRect, popupPosition);
  const Box from = show ? closed : open;
  const Box to = show ? open : closed;
  popupRect->SetAnchoredPosition(from.position);
  popupRect->SetSize(from.size);
  bluePanel->alpha = show ? 1 : 0;
  // The content stays invisible while the rectangle changes size and appears in one step at the
  // end of an opening. When closing, it vanishes at once.
  popupCG->alpha = popupContentCG->alpha = 0;

  for (float elapsed = 0; elapsed < kPopupSeconds;) {
    const float t = std::clamp(elapsed / kPopupSeconds, 0.f, 1.f);
    bluePanel->alpha = show ? 1 - t : t;
    popupCG->alpha =
        show ? QBLerp::EaseInCirc(0.f, 1.f, t, 1.f) : QBLerp::EaseInCirc(1.f, 0.f, t, 1.f);
    popupRect->SetAnchoredPosition(QBLerp::EaseOutQuint(from.position, to.position, t, 1.f));
    popupRect->SetSize(QBLerp::EaseOutQuint(from.size, to.size, t, 1.f));
    co_await EndOfFrame();
    // Half a second at no less than 1/120 a frame means that the loop ends after about 60 frames
    // at the latest.
    elapsed += std::max(Time::Get().delta(), kLeastFrameSeconds);
  }
  // The loop leaves off at a t below 1, so the end values are set outright.
  popupRect->SetAnchoredPosition(to.position);
  popupRect->SetSize(to.size);
  bluePanel->alpha = 0;
  popupCG->alpha = show ? 1 : 0;
  popupContentCG->alpha = show ? 1 : 0;
  // Comes after the end values, because closing passes a callback that calls Hide, and Hide stops
  // popping_, the handle of this routine.
  if (completeCallback) completeCallback();
}

void DailyChallengeView::SetupView(const DailyChallenge& dailyChallenge) {
  const std::vector<LocalDB::LevelAndSolved>& rows = dailyChallenge.levelList;
  const std::optional<LocalDB::Level>& today = daily().dailyLevel;
  bool allSolved = true;
  // Listed days fill the cells from the front, and the rest become future days. With five rows,
  // cells 0 to 4 show levels and cells 5 and 6 show the lock. A listed day is always passed as
  // released, so a locked one among them offers the video.
  for (std::size_t i = 0; i < dailyCells.size(); ++i) {
    if (i >= rows.size()) {
      dailyCells[i]->SetupLockedFutureCell();
      continue;
    }
    const LocalDB::LevelAndSolved& row = rows[i];
    dailyCells[i]->Setup(row.level_id, std::to_string(row.level_id), row.unlocked > 0,
                         row.solved == 1, today && row.level_id == today->id, true);
    allSolved = allSolved && row.solved != 0;
  }
  winStreak->SetText(std::to_string(dailyChallenge.winStreak));
  bestStreak->SetText(std::to_string(dailyChallenge.bestStreak));
  MinigamePanelScript::GetTimeLeftToNextMinigame(false);
  bottomText->SetText(allSolved ? LocalizationManager::GetLocalizedValue("daily done", "DONE!")
                                : "");
}

void DailyChallengeView::SelectCell(const DailyCellScript* theCell) {
  for (DailyCellScript* cell : dailyCells) cell->SelectCell(cell == theCell);
}

void DailyChallengeView::DidTapLockedUnreleasedCell() {
  bottomText->SetText(LocalizationManager::GetLocalizedValue("next challenge", "Next challenge: ") +
                      ToTimeLeft(MinigamePanelScript::GetTimeLeftToNextMinigame(false)));
}

void DailyChallengeView::PlayButtonTapped() {
  Hide();
  daily().StartDailyMinigame();
  Preferences& prefs = Preferences::Get();
  prefs.SetInt(DailyMinigameButtonScript::kTapsKey,
               prefs.GetInt(DailyMinigameButtonScript::kTapsKey, 0) + 1);
}

void DailyChallengeView::CloseButtonTapped() {
  if (UIManager::state == GameState::mainView) {
    // On the main view the popup shrinks back into its button before it hides. In other states it
    // hides at once and the UI manager goes back.
    StartRoutine(popping_, Popup_CO(false, [this] { Hide(); }));
    return;
  }
  Hide();
  UIManager::instance->BackButtonTapped();
}

}  // namespace scoopwell
