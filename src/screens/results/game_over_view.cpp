/*
 * Brings in the game over screen's buttons one after another, each with a bounce and a sound, and
 * hands their taps to the game manager or the game view. `Show` starts the sequence on `showing_`,
 * and `Hide` stops it.
 */
#include "screens/results/game_over_view.h"

#include "core/game_manager.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/audio/audio.h"
#include "platform/ui/animator.h"
#include "screens/game/game_view.h"

namespace scoopwell {
namespace {

constexpr float kFirstButtonDelay = 1;
constexpr float kNextButtonDelay = 0.25f;

void PopIn(Node& button, const AudioClip& sound) {
  button.SetActive(true);
  button.Get<Animator>()->Play("Bounce");
  Audio::Get().PlayOneShot(sound);
}

}  // namespace

void GameOverView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void GameOverView::Show() {
  StartRoutine(showing_, Show_CR());
  ShowFade();
}

void GameOverView::Hide() {
  // Without this, a button still due would pop in and sound after the screen has gone.
  showing_.Stop();
  ViewScript::Hide();
}

void GameOverView::RetryButtonTapped() { GameManager::instance->RestartButtonTapped(); }

void GameOverView::HintButtonTapped() { GameView::instance->HintButtonTapped(); }

void GameOverView::SkipButtonTapped() { GameView::instance->SkipButtonTapped(); }

Routine GameOverView::Show_CR() {
  // The buttons may still be active from the last showing.
  for (Node* button : {retryButton, solutionButton, skipButton}) button->SetActive(false);
  co_await Seconds(kFirstButtonDelay);
  if (AdminSettingsView::UI_is_turned_off()) co_return;
  PopIn(*retryButton, "Hop1");
  co_await Seconds(kNextButtonDelay);
  PopIn(*solutionButton, "Hop2");
  co_await Seconds(kNextButtonDelay);
  // Asked only when the button is due, 1.5 seconds after the start.
  if (GameView::instance->IsSkipButtonAvailable()) PopIn(*skipButton, "Hop3");
}

}  // namespace scoopwell
