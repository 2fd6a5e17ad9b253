/*
 * Keeps the button's chest and cap in step with the day and the finger. The chest is set when the
 * button starts and whenever it is enabled, while the press and the tap arrive through overrides
 * of the base class.
 */
#include "screens/world/scratch_picker_button_script.h"

#include "core/game_manager.h"
#include "platform/base/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "rewards/scratch/scratch_game_view.h"
#include "screens/world/chest_script.h"

namespace scoopwell {
namespace {

constexpr float kPressDepth = 0.2f;

}  // namespace

void ScratchPickerButtonScript::TestDay() {
  // The card's view or the chest may not be there yet; the chest then stays as it is.
  if (!ScratchGameView::instance || !chest) return;
  ScratchGameView::instance->IsNewDay() ? chest->Jump() : chest->Close();
}

void ScratchPickerButtonScript::StopReward() { StopChest(); }
void ScratchPickerButtonScript::HideReward() { HideChest(); }
void ScratchPickerButtonScript::HideRewardNow() { HideChestNow(); }

void ScratchPickerButtonScript::OpenChest() {
  GameManager::instance->SwitchToLevel(level_id, false);
}

void ScratchPickerButtonScript::Tapped() {
  Log("LevelButtonTapped level_id:{}", level_id);
  OpenChest();
}

void ScratchPickerButtonScript::PressChanged() {
  buttonImage->SetMaterials({pressed ? pressedMaterial : normalMaterial});
  // Up is -z, so a positive z sinks the cap.
  buttonImage->node().SetLocalPosition({0, 0, pressed ? kPressDepth : 0});
  if (pressed) PlayWorldSound("Tap");
}

}  // namespace scoopwell
