// A level's button on the path of the stage world, with the steps that lead to it and the chest
// that may stand on it. Its section owns it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/db/rows.h"
#include "platform/render/mesh.h"
#include "platform/scene/templates.h"
#include "screens/world/step_trail.h"
#include "screens/world/world_control.h"

namespace scoopwell {

class ChestScript;
class MeshRenderer;
class NewStageScript;
class WorldLabel;

enum class LevelButtonState { Solved, Unlocked, Unlock, Locked };

class LevelPickerButtonScript : public WorldControl {
 public:
  void Setup(int level_id, std::string title, bool unlocked, bool solved, NewStageScript& section);
  void SetupColors();
  // Animated, an unlocked button changes its look once the path has grown up to it.
  void UpdateCell(bool unlocked, bool solved, bool animated);
  void UpdateButton();
  void Unlock(bool solved) { UpdateCell(true, solved, true); }
  void Solve();

  bool isUnlocked() const {
    return state == LevelButtonState::Solved || state == LevelButtonState::Unlocked;
  }

  // --- The reward

  void SetupReward(const rows::UserReward& reward, bool miniGame);
  bool HasRewardToClaim() const;
  virtual void OpenChest();
  void RedeemReward();
  void StopChest();
  void HideChest();
  void HideChestNow();

  int level_id = 0;
  int stage_id = 0;
  LevelButtonState state = LevelButtonState::Locked;
  NewStageScript* stageScript = nullptr;
  StepTrail steps;
  std::optional<rows::UserReward> userReward;
  // Null without a reward.
  ChestScript* chest = nullptr;

  // --- Set by the template

  // It sinks while the button is pressed, and carries the label.
  MeshRenderer* buttonImage = nullptr;
  // By `state`.
  std::array<MeshPtr, 4> looks;
  WorldLabel* levelLabel = nullptr;
  Builder chestTemplate;
  Builder basketTemplate;

 private:
  void Tapped() override;
  void PressChanged() override;
  void CycleProgress();
  void Lock();
  void UnlockAnim(bool animated);
  Routine Unlock_CR();
  Routine Solve_CR();

  RoutineHandle unlocking_;
  RoutineHandle solving_;
};

}  // namespace scoopwell
