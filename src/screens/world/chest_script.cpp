/*
 * Turns calls from the level's button into animator triggers, particles and sounds, and sends taps
 * back to that button. A tap that opens the chest goes through the button, which calls `Open` and
 * also shows and redeems the reward.
 */
#include "screens/world/chest_script.h"

#include "platform/input/input.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "screens/world/level_picker_button_script.h"

namespace scoopwell {

void ChestScript::Open() {
  animator->SetTrigger("Open");
  PlayWorldSound("Chest");
}

void ChestScript::Close() { animator->Play("Idle"); }
void ChestScript::Stop() { animator->SetTrigger("Stop"); }
void ChestScript::Hide() { animator->SetTrigger("Hide"); }
void ChestScript::HideNow() { node().SetActive(false); }
void ChestScript::Jump() { animator->SetTrigger("Jump"); }
void ChestScript::Party() { party->Play(); }

void ChestScript::Tapped() {
  if (Input::Get().IsDeveloperShortcutHeld()) {
    opened = !opened;
    return opened ? level->OpenChest() : Close();
  }
  // Tested before `locked`, so an opened chest neither opens again nor shakes.
  if (opened) return;
  if (!locked) return level->OpenChest();
  animator->SetTrigger("Shake");
  PlayWorldSound("Denied");
}

}  // namespace scoopwell
