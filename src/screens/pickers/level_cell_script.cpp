/*
 * Draws one level's state and reacts to its tap. `Setup` stores the id and title and passes the
 * state to `UpdateCell`, which picks the pictures and the colour. `Show` and `Hide` run the size
 * change as a routine, while `ShowNow` and `HideNow` stop that routine and set the size directly.
 * The mark of the current level is looked up in the player's data when needed, not stored in the
 * cell.
 */
#include "screens/pickers/level_cell_script.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kSecondsBetweenCells = 0.02f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;
// Slightly above zero, so a hidden cell still has a scale that is not degenerate.
constexpr float kHiddenSize = 0.0001f;

}  // namespace

void LevelCellScript::Setup(int level_id, std::string title, bool unlocked, bool solved) {
  this->level_id = level_id;
  levelLabel->SetText(std::move(title));
  UpdateCell(unlocked, solved);
}

void LevelCellScript::UpdateCell(bool unlocked, bool solved) {
  // With all levels open the cell counts as unlocked whatever the caller says, and that result is
  // what gets stored.
  unlocked |= GameManager::AllLevelsOpen();
  this->unlocked = unlocked;
  this->solved = solved;
  levelLabel->node().SetActive(unlocked);
  statusImage->SetActive(!unlocked);
  // A level that is solved but locked shows the lock and not the solved mark.
  solvedImage->SetActive(unlocked && solved);
  if (!unlocked) {
    buttonImage->color = lockedColor;
  } else if (solved) {
    buttonImage->color = solvedColor;
  } else {
    // The other two branches leave the current mark alone; `Show` and `ShowNow` set it for cells
    // in those states.
    currentImage->SetActive(IsCurrent());
    buttonImage->color = IsCurrent() ? currentColor : skippedColor;
  }
}

bool LevelCellScript::IsCurrent() const { return level_id == PlayerData::level_id(); }

void LevelCellScript::Show(int waitIndex) {
  // With `waitIndex` 5 the cell waits 5 * 0.02 = 0.1 seconds and then grows for 0.5.
  StartRoutine(resizing_, Resize_CR(waitIndex * kSecondsBetweenCells, 1, kGrowSeconds));
  currentImage->SetActive(IsCurrent());
}

void LevelCellScript::Hide(int waitIndex) {
  StartRoutine(resizing_, Resize_CR(waitIndex * kSecondsBetweenCells, kHiddenSize, kShrinkSeconds));
  currentImage->SetActive(false);
}

void LevelCellScript::ShowNow() {
  // A resize still under way would go on writing its own scale over the one set here.
  resizing_.Stop();
  node().SetScale(1);
  currentImage->SetActive(IsCurrent());
  // Applies the stored state again, so a change of `AllLevelsOpen` or of the current level since
  // the last update reaches the colours.
  UpdateCell(unlocked, solved);
}

void LevelCellScript::HideNow() {
  resizing_.Stop();
  node().SetScale(kHiddenSize);
  currentImage->SetActive(false);
}

Routine LevelCellScript::Resize_CR(float wait, float size, float seconds) {
  co_await Seconds(wait);
  // Read after the wait, so a cell that was interrupted halfway carries on from the size it has
  // and does not jump.
  const float from = node().scale().x;
  co_await Animate(
      seconds, [&](float t) { node().SetScale(QBLerp::EaseInOutCubic(from, size, t, seconds)); });
}

void LevelCellScript::LevelCellButtonTapped() {
  Log("LevelCellButtonTapped level_id:{}", level_id);
  // A developer's shortcut, like every other Alt tap: a player's progress is theirs.
  if (Input::Get().IsDeveloperShortcutHeld()) return StepProgress();
  if (unlocked) return UIManager::instance->LevelCellTapped(this);
  Log("Level was locked, hold down ALT to unlock it");
  animator->Play("Shake");
  Audio::Get().PlayOneShot("Denied");
}

void LevelCellScript::StepProgress() {
  LocalDB& db = *LocalDB::instance;
  const std::optional<LevelStats> stats = db.GetLevelStats(level_id);
  // Taps take the level round in a circle: locked or without stats becomes unlocked, unlocked
  // becomes solved, and solved becomes locked again.
  if (!stats || stats->unlocked <= 0) {
    db.UnlockLevel(level_id);
    UpdateCell(true, false);
  } else if (stats->solved > 0) {
    db.LockLevel(level_id);
    // Locking a solved level also takes back the reward that belongs to it, if there is one.
    if (auto reward = db.GetUserRewardForLevel(level_id)) db.LockReward(*reward);
    UpdateCell(false, false);
  } else {
    db.DidSolveLevel(level_id);
    UpdateCell(true, true);
  }
}

}  // namespace scoopwell
