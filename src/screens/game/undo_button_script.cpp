#include "screens/game/undo_button_script.h"

#include "core/game_manager.h"
#include "core/sand/sand_digger.h"
#include "data/player_data.h"
#include "platform/audio/audio.h"
#include "platform/ui/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "rewards/shop/shop_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void UndoButtonScript::Setup() {
  label->SetText(std::to_string(PlayerData::undos()));
  const bool usable =
      !GameManager::instance->digger().savedSand.empty() && UIManager::state == GameState::gameView;
  const bool wasUsable = std::exchange(button->interactable, usable);
  if (usable && !wasUsable && std::exchange(willBounce_, false)) BounceNow();
}

void UndoButtonScript::Tapped() {
  inside_ = false;
  SandDigger& digger = GameManager::instance->digger();
  // Taking back the first stroke is a restart, which is free.
  if (PlayerData::undos() > 0 || digger.savedSand.size() < 2) {
    Audio::Get().PlayOneShot("Undo");
    digger.RestoreStateForUndo();
  } else {
    OpenShop();
  }
  Setup();
}

void UndoButtonScript::OpenShop() {
  ShopView::instance->Show();
  ShopView::instance->RVUndoAnim->Play("BigBounce");
}

// A button with nothing to take back gets no click, but an empty one still leads to the shop.
void UndoButtonScript::Released() {
  if (inside_ && PlayerData::undos() == 0 && !button->interactable) OpenShop();
}

void UndoButtonScript::BounceNow() { animator->Play("Bounce"); }

void UndoButtonScript::OnPointerDown(const PointerEvent&) {
  inside_ = true;
  if (PlayerData::undos() == 0) badgeAnimator->Play("BigBounce");
}

}  // namespace scoopwell
