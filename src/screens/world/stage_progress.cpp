// NewStageScript: how far the player has come in the stage.
#include <algorithm>
#include <ranges>

#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "screens/world/gate_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/scratch_picker_button_script.h"
#include "screens/world/templates/section_look.h"

namespace scoopwell {

void NewStageScript::ReadLevels() {
  LocalDB& db = *LocalDB::instance;
  levels_.clear();
  for (const rows::Level& level : db.GetStageLevels(stage_id)) levels_.push_back({level.id});
  ReadProgress();
  // An update may have put a new level after one that is solved.
  for (std::size_t i = 1; i < levels_.size(); ++i) {
    // This writes to the database only. The entry in levels_ keeps its old flag until ReadProgress
    // runs again.
    if (levels_[i - 1].solved && !levels_[i].unlocked) db.UnlockLevel(levels_[i].id);
  }
}

void NewStageScript::ReadProgress() {
  for (const rows::LevelAndSolved& row : LocalDB::instance->GetLevelsAndSolved(stage_id)) {
    const auto level = std::ranges::find(levels_, row.level_id, &Level::id);
    // Rows of levels that the section doesn't list are skipped, and a listed level without a row
    // keeps its flags.
    if (level == levels_.end()) continue;
    level->unlocked = row.unlocked > 0;
    level->solved = row.solved > 0;
  }
}

void NewStageScript::RefreshLevels(bool hideOldRewards) {
  ReadProgress();
  NewStageScript* next = nextSection();
  bool reached = next && !next->isLocked;
  const bool finished = !levels_.empty() && levels_.back().solved;
  // The next section refreshes itself with hideOldRewards false, so the unlocking stops there and
  // doesn't run on up the column.
  if (hideOldRewards && finished && next && next->isLocked) next->Unlock(true);

  // Backwards by hand: clang's ranges can't yet reverse a vector of the standard library.
  for (auto last = levels_.rbegin(); last != levels_.rend(); ++last) {
    Level& level = *last;
    // Whatever lies before a reached level counts as reached too. If only the first and third of
    // four levels are unlocked, the walk from the end gives no, yes, yes, yes, and the second is
    // then unlocked in the database.
    reached = reached || level.unlocked;
    if (hideOldRewards && (level.solved || reached)) WriteOffReward(level.id);
    // A locked section has no reached levels, whatever its rows say. The reward above is written
    // off before this mask applies.
    level.reached = reached = reached && !isLocked;
    if (reached && !level.unlocked) LocalDB::instance->UnlockLevel(level.id);
  }
  UpdateButtons();
  if (!isLocked) gate->UnlockNow();
  ShowScratchButton();
}

void NewStageScript::ShowScratchButton() {
  if (!scratchGameButton) return;
  Node& button = scratchGameButton->node();
  button.SetLocalPosition(look->scratchSpot());
  button.SetActive(showsLevels_ && !isLocked && QBTune::gameGlobalsRemoteTune.scratchGame);
}

void NewStageScript::WriteOffReward(int level_id) {
  // The ball is about to hop there and claim it.
  if (PlayerData::nextLevelInfo && PlayerData::nextLevelInfo->level_id == level_id) return;
  std::optional<rows::UserReward> reward = LocalDB::instance->GetUserRewardForLevel(level_id);
  if (!reward) return;
  if (reward->state != rows::RewardState::Redeemed) LocalDB::instance->RedeemReward(*reward);
  // Before the path is built there are no buttons, and only the database changes.
  for (LevelPickerButtonScript* button : levelButtons) {
    if (button->level_id != level_id || !button->userReward) continue;
    button->userReward = reward;
    button->HideChestNow();
  }
}

void NewStageScript::UpdateButtons() {
  // Counts the buttons and not the levels, since there may be levels before there are buttons.
  for (std::size_t i = 0; i < levelButtons.size(); ++i) {
    levelButtons[i]->UpdateCell(levels_[i].reached, levels_[i].solved && !isLocked, false);
  }
}

void NewStageScript::Unlock(bool refresh) {
  // Must come before the refresh, which treats no level of a locked section as reached.
  isLocked = false;
  if (refresh) {
    LocalDB::instance->UnlockStage(stage_id);
    RefreshLevels(false);
  }
  gate->Unlock(true);
}

void NewStageScript::Lock() {
  gate->Lock();
  LocalDB::instance->LockStage(stage_id);
  // Set before the refresh, so that all the buttons fall back to unreached and the gate isn't
  // opened again.
  isLocked = true;
  RefreshLevels(false);
}

}  // namespace scoopwell
