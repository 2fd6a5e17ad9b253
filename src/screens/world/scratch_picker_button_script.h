// The scratch card's button beside a section's path, with a chest on it that jumps while today's
// card is still to be played. A tap opens the card's level.
#pragma once

#include "platform/render/material.h"
#include "screens/world/level_picker_button_script.h"

namespace scoopwell {

class ScratchPickerButtonScript : public LevelPickerButtonScript {
 public:
  void OnStart() override { TestDay(); }
  void OnEnable() override { TestDay(); }

  // The chest jumps on a day with a card to play, and rests otherwise.
  void TestDay();
  void StopReward();
  void HideReward();
  void HideRewardNow();
  void OpenChest() override;

  // --- Set by the template

  MaterialPtr normalMaterial;
  MaterialPtr pressedMaterial;

 private:
  void Tapped() override;
  void PressChanged() override;
};

}  // namespace scoopwell
