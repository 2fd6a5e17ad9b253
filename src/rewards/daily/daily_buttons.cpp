/*
 * Runs the badges, countdown and taps of the two daily buttons. Show slides a button in and calls
 * SetupButtons, which starts SetupCounter if today's level is completed. OnStep counts down and at
 * zero calls StartNextDay and sets the button up again. The unlock time and the day are kept in
 * Preferences, where both buttons read them.
 */
#include "rewards/daily/daily_buttons.h"

#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/daily/daily_minigame.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/start/start_view.h"

namespace scoopwell {
namespace {

constexpr float kSlideSeconds = 1;
constexpr int kStepsPerSecond = 50;

DailyMinigame& daily() { return GameManager::instance->daily(); }

}  // namespace

void DailyButton::Show(bool animated) {
  SlideIn(animated ? kSlideSeconds : 0);
  SetupButtons();
}

void DailyButton::SetupButtons() {
  const bool completed = daily().HasCompletedTodaysMiniGame();
  const bool played = daily().HasPlayedTodaysMiniGame();
  newBadge->SetActive(!played);
  doneBadge->SetActive(completed);
  countdownBG->SetActive(completed);
  waitingForNextDay_ = false;
  if (completed) SetupCounter();
}

void DailyButton::SetupCounter() {
  timeLeft = MinigamePanelScript::GetTimeLeftToNextMinigame(true);
  if (timeLeft <= 0 && !settingUpAgain_) {
    // The day has normally just moved on, and today's new level is not yet completed.
    settingUpAgain_ = true;
    // SetupButtons can call back into this method; the flag keeps that to one level deep.
    SetupButtons();
    settingUpAgain_ = false;
  }
  countdownLabel->SetText("");
  // Stays hidden until OnStep writes the first time a second later, so no empty box shows.
  countdownBG->SetActive(false);
  counter = 0;
  // The inner set-up may have changed both: only if the level still counts as completed with no
  // time left does OnStep try again each second.
  waitingForNextDay_ = timeLeft <= 0 && doneBadge->active();
}

void DailyButton::OnStep() {
  ++counter;
  if (counter % kStepsPerSecond != 0) return;
  if (timeLeft <= 0) {
    if (waitingForNextDay_) SetupButtons();
    return;
  }
  --timeLeft;
  if (timeLeft > 0) {
    countdownLabel->SetText(ToTimeLeft(timeLeft));
    if (counter == kStepsPerSecond) countdownBG->SetActive(true);
    return;
  }
  countdownLabel->SetText("");
  StartNextDay();
  SetupButtons();
}

void DailyButton::StartNextDay() {
  Preferences& prefs = Preferences::Get();
  const int now = PlayerData::SecondsOnDailyClock();
  // With no moment stored yet, now stands in for it and the day moves on at once.
  const int unlock = prefs.GetInt(MinigamePanelScript::kNextUnlockKey, now);
  // Both buttons count down to the same moment, and the clock may have been set back meanwhile:
  // the day moves on only once, and only when its moment has come.
  if (unlock > now) return;
  // Counts from the old moment, not from now, so a late start doesn't shift later days. With
  // unlock at 1000, now at 1030 and a gap of 500, the next is 1500; the other button then finds
  // 1500 > 1030 and returns.
  prefs.SetInt(MinigamePanelScript::kNextUnlockKey,
               unlock + MinigamePanelScript::SecondsBetweenDaily());
  prefs.SetInt(MinigamePanelScript::kDayKey, prefs.GetInt(MinigamePanelScript::kDayKey, 0) + 1);
  daily().CheckDailyMiniGame(true);
}

bool DailyButton::MayLeaveStartScreen() {
  return !StartView::instance || StartView::instance->TakesTaps();
}

void DailyChallengeButtonScript::OnCreate() {
  // The first button stays; a second one destroys itself and skips the rest of the set-up.
  if (instance) return node().Destroy();
  instance = this;
  SlideInTab::OnCreate();
}

void DailyChallengeButtonScript::Show(bool animated) {
  if (PlayerData::dailyMinigameUnlocked()) DailyButton::Show(animated);
}

void DailyChallengeButtonScript::DailyButtonTapped() {
  if (!MayLeaveStartScreen()) return;
  daily().CheckDailyMiniGame(false);
  DailyChallengeView::instance->Show();
}

void DailyMinigameButtonScript::DailyButtonTapped() {
  if (!MayLeaveStartScreen()) return;
  daily().StartDailyMinigame();
  Preferences& prefs = Preferences::Get();
  prefs.SetInt(kTapsKey, prefs.GetInt(kTapsKey, 0) + 1);
}

}  // namespace scoopwell
