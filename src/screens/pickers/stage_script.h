// One page of a stage picker: the stage's title, its place, and either its levels or the reason why
// they can't be played yet. The cells exist only from the page's first showing until the picker is
// left.
#pragma once

#include <string>
#include <vector>

#include "core/model/theme.h"
#include "data/db/rows.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class LayoutGroup;
class LevelCellScript;
class PlaceCard;
class StarParty;
class Text;

class StageScript : public Component {
 public:
  // `stageNumber` counts from 1.
  void Setup(const rows::Stage& stage, int stageNumber, const Theme& theme);
  // Puts up the countdown or the request to update in place of the levels. Without either, the
  // levels are shown, if the stage has any to offer.
  void Init(bool requireUpdate, int timeLeft);
  void SetupCellsForStage();

  // Builds the cells when there are none, and leaves them shrunk.
  void UpdateThisStage();
  void Show();
  void ShowNow();
  void Hide();
  void HideNow();
  void HideWhenLeaving();
  // Offers to open the stage for a video, when that would give the player something.
  void ShowUnlock();
  void Unlock();

  void NextLevelTapped();
  void BestLevelTapped();
  void NotifyButtonTapped();
  void UpdateButtonTapped();
  void UnlockButtonTapped();
  void RewardedVideoToUnlockStageCompleted(bool success);

  void OnFrame() override;

  rows::Stage stage;
  std::vector<LevelCellScript*> cells;
  // The last cell that is unlocked, or null.
  LevelCellScript* bestLevelButton = nullptr;
  bool requireUpdate = false;
  // Seconds to the release.
  int timeLeft = 0;

  // Gives its node a `LevelCellScript`.
  Builder cellTemplate;
  LayoutGroup* levelGrid = nullptr;
  PlaceCard* place = nullptr;
  Text* stageTitle = nullptr;
  // The sign that stands in for the levels, and its parts.
  Node* notice = nullptr;
  Node* comingSoon = nullptr;
  Text* stageBody = nullptr;
  Node* notifyButton = nullptr;
  Node* updateButton = nullptr;
  Node* unlockButton = nullptr;
  StarParty* party = nullptr;

 private:
  void InitFromStage();
  bool HasLevelsToOffer() const;
  std::string NoticeText() const;
  void FitGrid();
  Routine ShowUnlock_CR();
  Routine HideUnlock_CR();

  RoutineHandle unlockButtonMoving_;
  int counter_ = 0;
};

}  // namespace scoopwell
