// One day of the daily challenge view: a cell that shows whether that day's level is solved,
// playable, missed (a video opens it) or still to come.
//
// The cells belong to `DailyChallengeView`, which fills them from the week's record.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class Text;

class DailyCellScript : public Component {
 public:
  // `title` is not shown: the label reads what the layout gave it.
  void Setup(int level_id, const std::string& title, bool unlocked, bool solved, bool selected,
             bool released);
  void UpdateCell(bool unlocked, bool solved, bool selected, bool released);
  void SetupLockedFutureCell();
  void SelectCell(bool selected);

  void DailyCellButtonTapped();
  void RewardedVideoDidPlay(bool success);

  int level_id = 0;
  Text* levelLabel = nullptr;
  Image* buttonImage = nullptr;
  Image* statusImage = nullptr;
  Image* currentImage = nullptr;
  std::string lockSprite, playSprite, checkSprite, rvSprite;
  // Unlocked: the player may play it. Released: its day has come.
  bool unlocked = false;
  bool solved = false;
  bool selected = false;
  bool released = false;
  Color solvedColor, skippedColor, lockedColor, currentColor;

 private:
  // Steps the level's stored state on: locked, unlocked, solved, and back to locked.
  void StepStoredState();
};

}  // namespace scoopwell
