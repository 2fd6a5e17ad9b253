/*
 * Switches a view's content, layout and overlay on and off together, and fades the overlay in with
 * a routine that `Hide` can stop. The buttons pass the tap on: home goes straight to the UI
 * manager, back goes through the game manager, and the others ask for a new state.
 */
#include "screens/view_script.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFadeAlpha = 0.5f;

}  // namespace

void ViewScript::OnCreate() { Hide(); }

void ViewScript::Hide() {
  // Left running, the fade would end by calling a hidden view active.
  fading_.Stop();
  container->SetActive(false);
  if (layout) layout->SetEnabled(false);
  active = false;
  if (fade) fade->node().SetActive(false);
}

void ViewScript::Show() {
  // Named with its class, so a derived view's own `ShowFade` is not run from here. `active` is
  // then set at once, while the overlay may still be fading.
  ViewScript::ShowFade();
  active = true;
}

void ViewScript::ShowFade() {
  container->SetActive(true);
  if (layout) layout->SetEnabled(true);
  if (!fade) return;
  fade->node().SetActive(true);
  StartRoutine(fading_, ShowFade_CR());
}

Routine ViewScript::ShowFade_CR() {
  // On the unscaled clock the fade does not depend on the speed of game time. Alpha goes from 0 to
  // 0.5 in one second.
  co_await Animate(
      kFadeSeconds,
      [&](float t) { fade->color.a = QBLerp::EaseInOut(0.f, kFadeAlpha, t, kFadeSeconds); },
      Clock::Unscaled);
  active = true;
}

void ViewScript::HomeButtonTapped() { UIManager::instance->BackButtonTapped(); }
void ViewScript::BackButtonTapped() { GameManager::instance->BackButtonTapped(); }
void ViewScript::StageButtonTapped() { UIManager::StateDidChange(GameState::stageView); }
void ViewScript::InsaneButtonTapped() { UIManager::StateDidChange(GameState::insaneView); }
void ViewScript::ShopButtonTapped() { UIManager::StateDidChange(GameState::shopView); }
void ViewScript::SettingsButtonTapped() { UIManager::StateDidChange(GameState::settingsView); }

}  // namespace scoopwell
