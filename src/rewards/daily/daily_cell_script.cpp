/*
 * Draws one day's cell from four flags and answers taps on it. DailyChallengeView hands the flags
 * in, and every route ends in UpdateCell, which stores them and redraws the whole cell. A tap
 * plays an open day, offers a video for a missed one, or has the view tell the time left for a day
 * still to come. The flags are copies of what the database holds, so code that changes a level's
 * stored state has to update the cell as well.
 */
#include "rewards/daily/daily_cell_script.h"

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/daily/daily_minigame.h"

namespace scoopwell {

void DailyCellScript::Setup(int id, const std::string&, bool isUnlocked, bool isSolved,
                            bool isSelected, bool isReleased) {
  level_id = id;
  UpdateCell(isUnlocked, isSolved, isSelected, isReleased);
  node().SetActive(true);
}

void DailyCellScript::UpdateCell(bool isUnlocked, bool isSolved, bool isSelected, bool isReleased) {
  unlocked = isUnlocked;
  solved = isSolved;
  selected = isSelected;
  released = isReleased;

  // The label stands in for the check mark on a solved day that is not today's. Cells are used
  // again at every opening, so each look sets every part that an earlier one may have changed.
  levelLabel->node().SetActive(unlocked && solved && !selected);
  // Solved counts here only together with unlocked: a day that is solved but locked takes one of
  // the locked looks at the end.
  if (unlocked && solved) {
    if (selected) statusImage->SetPicture(checkSprite);
    statusImage->node().SetActive(selected);
    currentImage->node().SetActive(selected);
    buttonImage->color = solvedColor;
    return;
  }
  statusImage->node().SetActive(true);
  if (unlocked) {
    statusImage->SetPicture(playSprite);
    currentImage->node().SetActive(selected);
    buttonImage->color = selected ? currentColor : skippedColor;
    return;
  }
  // The flags false, false, false, true give the video picture on the skipped colour; four times
  // false gives the lock on the locked colour.
  statusImage->SetPicture(released ? rvSprite : lockSprite);
  currentImage->node().SetActive(false);
  buttonImage->color = released ? skippedColor : lockedColor;
}

void DailyCellScript::SetupLockedFutureCell() { UpdateCell(false, false, false, false); }

void DailyCellScript::SelectCell(bool isSelected) {
  UpdateCell(unlocked, solved, isSelected, released);
}

void DailyCellScript::DailyCellButtonTapped() {
  Log("LevelCellButtonTapped level_id:{}", level_id);
  if (Input::Get().IsDeveloperShortcutHeld()) return StepStoredState();

  GameManager& game = *GameManager::instance;
  if (unlocked) {
    // Any day that is open may be played, not only today's.
    game.daily().dailyLevel = game.localDB->GetLevelForID(level_id);
    return DailyChallengeView::instance->PlayButtonTapped();
  }
  if (!released) return DailyChallengeView::instance->DidTapLockedUnreleasedCell();
  game.adverts().ShowRewardedVideo(Bind(this, &DailyCellScript::RewardedVideoDidPlay));
}

void DailyCellScript::RewardedVideoDidPlay(bool success) {
  Log("RewardedVideoForHint success:{}", success);
  if (!success) return;
  QBAnalyticsManager::instance->didShowRewardedVideo("unlock daily challenge");
  GameManager::instance->localDB->UnlockLevel(level_id);
  // Set before the view's SelectCell, which comes back to this cell and redraws it from the stored
  // flags; with the old ones it would be drawn as locked.
  unlocked = selected = true;
  DailyChallengeView::instance->SelectCell(this);
  UpdateCell(unlocked, solved, selected, released);
}

// Goes by the database, not by the cell's flags. A level without stats counts as locked, so its
// first step unlocks it.
void DailyCellScript::StepStoredState() {
  LocalDB& db = *GameManager::instance->localDB;
  const std::optional<LevelStats> stats = db.GetLevelStats(level_id);
  if (!stats || !stats->unlocked) {
    db.UnlockLevel(level_id);
    return UpdateCell(true, false, selected, true);
  }
  if (stats->solved > 0) {
    db.LockLevel(level_id);
    if (auto reward = db.GetUserRewardForLevel(level_id)) db.LockReward(*reward);
    return UpdateCell(false, false, selected, true);
  }
  db.DidSolveLevel(level_id);
  UpdateCell(true, true, selected, true);
}

}  // namespace scoopwell
