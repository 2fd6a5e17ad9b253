/*
 * Keeps a level button's look, path steps and chest in line with the player's progress. Changes of
 * progress come in through `UpdateCell`, which sets `state` and then either draws the button at
 * once or leaves that to the routine that grows the path. Taps go to the UI manager when the level
 * is reached. `Setup` has to come first, because the drawing reads the section's theme, and
 * `SetupReward` has to come before `OpenChest`.
 */
#include "screens/world/level_picker_button_script.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/ui/world_label.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "screens/world/chest_script.h"
#include "screens/world/new_stage_script.h"

namespace scoopwell {
namespace {

constexpr float kPressDepth = 0.2f;
constexpr float kPaleInk = 0.6f;
constexpr float kOutlineWidth = 0.08f;
constexpr float kSolveDelay = 0.25f;
constexpr float kSolveSeconds = 0.5f;
constexpr float kSolveScale = 1.25f;

}  // namespace

void LevelPickerButtonScript::Setup(int id, std::string title, bool unlocked, bool solved,
                                    NewStageScript& section) {
  // Set before the calls below, since `SetupColors` and `UpdateButton` read the theme through it.
  stageScript = &section;
  stage_id = section.stage_id;
  level_id = id;
  levelLabel->SetText(std::move(title));
  SetupColors();
  UpdateCell(unlocked, solved, false);
}

void LevelPickerButtonScript::SetupColors() {
  // Green alone serves as the measure of brightness: a value of 0.7 gets the outline, 0.5 gets
  // none.
  const Color ink = levelLabel->color = stageScript->theme.textColor;
  // Pale figures would be lost on the bright faces of the reached buttons.
  levelLabel->style.outlineWidth = ink.g > kPaleInk ? kOutlineWidth : 0;
  UpdateButton();
}

// `solved` counts only for an open level: a level that is solved but not unlocked shows as locked,
// unless all levels are open. Nothing is written to the player file here.
void LevelPickerButtonScript::UpdateCell(bool unlocked, bool solved, bool animated) {
  pressed = false;
  if (unlocked || GameManager::AllLevelsOpen()) {
    state = solved ? LevelButtonState::Solved : LevelButtonState::Unlocked;
    UnlockAnim(animated);
  } else {
    state = LevelButtonState::Locked;
    Lock();
  }
  // While the path grows, the old look stays, and `Unlock_CR` draws the new one at its end. In the
  // other cases the routine has been stopped, so the button is drawn now.
  if (!unlocking_.running()) UpdateButton();
}

void LevelPickerButtonScript::UpdateButton() {
  // The enum's order is the order of the meshes: `Solved` takes look 0 and `Locked` look 3.
  // Reordering one means reordering the other.
  buttonImage->mesh = looks[static_cast<int>(state)];
  buttonImage->material().color = isUnlocked() ? kWhite : stageScript->theme.buttonColor;
  buttonImage->node().SetLocalPosition({0, 0, pressed ? kPressDepth : 0});
}

void LevelPickerButtonScript::Lock() {
  // Stopped before the steps are hidden, or a path that is still growing could bring them back and
  // redraw the button.
  unlocking_.Stop();
  steps.SetShown(false);
}

void LevelPickerButtonScript::UnlockAnim(bool animated) {
  // A button out of view cannot grow its path, so it is shown grown: it must not stay bare.
  if (animated && running()) return StartRoutine(unlocking_, Unlock_CR());
  unlocking_.Stop();
  steps.SetShown(true);
}

Routine LevelPickerButtonScript::Unlock_CR() {
  co_await steps.Reveal_CR();
  UpdateButton();
}

void LevelPickerButtonScript::Solve() {
  // The path and the bounce have handles of their own and run side by side, so neither waits for
  // the other.
  UpdateCell(true, true, true);
  StartRoutine(solving_, Solve_CR());
}

Routine LevelPickerButtonScript::Solve_CR() {
  co_await Seconds(kSolveDelay);
  co_await Animate(kSolveSeconds, [&](float t) {
    // After a quarter of a second the button jumps to 1.25 times its size and bounces back to 1
    // within half a second, so it ends at its normal scale.
    node().SetScale(QBLerp::EaseOutBounce(kSolveScale, 1.f, t, kSolveSeconds));
  });
}

void LevelPickerButtonScript::SetupReward(const rows::UserReward& reward, bool miniGame) {
  const bool inBasket = miniGame && QBTune::gameGlobalsRemoteTune.dailyMinigame;
  chest = node().AddChild("chest", inBasket ? basketTemplate : chestTemplate).Get<ChestScript>();
  chest->level = this;
  userReward = reward;
  // The chest of a redeemed reward is made all the same and only hidden, so `chest` is null just
  // for buttons without a reward.
  if (reward.state == rows::RewardState::Redeemed) HideChestNow();
}

bool LevelPickerButtonScript::HasRewardToClaim() const {
  return userReward && userReward->state == rows::RewardState::Unlocked;
}

// Needs `chest` and `userReward`, which `SetupReward` sets together. Neither is tested here,
// unlike in `StopChest` and the hiding methods.
void LevelPickerButtonScript::OpenChest() {
  chest->Open();
  StartView::instance->ShowRewardPopup(userReward->reward_id);
  RedeemReward();
}

void LevelPickerButtonScript::RedeemReward() { LocalDB::instance->RedeemReward(*userReward); }

void LevelPickerButtonScript::StopChest() {
  if (chest) chest->Stop();
}

void LevelPickerButtonScript::HideChest() {
  if (chest) chest->Hide();
}

void LevelPickerButtonScript::HideChestNow() {
  if (chest) chest->HideNow();
}

void LevelPickerButtonScript::PressChanged() {
  UpdateButton();
  if (pressed) PlayWorldSound("Tap");
}

void LevelPickerButtonScript::Tapped() {
  Log("LevelButtonTapped level_id:{}", level_id);
  // Comes before the test for a reached level, so the shortcut works on locked buttons too.
  if (Input::Get().IsDeveloperShortcutHeld()) return CycleProgress();
  if (isUnlocked()) return UIManager::instance->LevelButtonTapped(this);
  Log("Level was locked, hold down ALT to unlock it");
  PlayWorldSound("Denied");
}

// From locked to unlocked, to solved, to locked again.
void LevelPickerButtonScript::CycleProgress() {
  LocalDB& db = *LocalDB::instance;
  const LevelStats stats = db.GetOrCreateLevelStats(level_id);
  if (!stats.unlocked) {
    db.UnlockLevel(level_id);
  } else if (!stats.solved) {
    db.DidSolveLevel(level_id);
  } else {
    db.LockLevel(level_id);
    if (userReward) db.LockReward(*userReward);
  }
  // The buttons are redrawn from the player file, so this follows the writes above. With false,
  // rewards that the player has passed are not written off.
  stageScript->RefreshLevels(false);
}

}  // namespace scoopwell
