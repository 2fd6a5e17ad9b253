// The daily challenge: a popup that grows out of the start screen's daily challenge button and
// shows the last seven daily levels as cells, with the streak of days solved in a row.
//
// It fills itself from the game manager's week record each time it opens, and opens only while
// the daily challenge is switched on and the daily game has been unlocked.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "screens/view_script.h"

namespace scoopwell {

class CanvasGroup;
class DailyCellScript;
class RectTransform;
class Text;
struct DailyChallenge;

class DailyChallengeView : public ViewScript {
 public:
  static inline Ref<DailyChallengeView> instance;

  // While the daily challenge is switched off or the daily game locked, `Show` does nothing.
  static bool MayOpen();

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  // Grows from the button's rectangle to the open one, or shrinks back, in half a second.
  Routine Popup_CO(bool show, std::function<void()> completeCallback);
  void SetupView(const DailyChallenge& dailyChallenge);
  // Selects that cell and no other.
  void SelectCell(const DailyCellScript* theCell);
  // Tells how long until the next day's cell opens.
  void DidTapLockedUnreleasedCell();
  // Plays the game manager's `dailyLevel`.
  void PlayButtonTapped();
  void CloseButtonTapped();
  // Opens the view a second after the scene has loaded, unless today's level has been played.
  void ShowOnSceneLoaded();

  // Oldest day first.
  std::vector<DailyCellScript*> dailyCells;
  Text* winStreak = nullptr;
  Text* bestStreak = nullptr;
  // "DONE!", the time to the next day, or nothing.
  Text* bottomText = nullptr;
  RectTransform* popupRect = nullptr;
  // The open rectangle, as the layout left it.
  Vec2 popupSize;
  Vec2 popupPosition;
  CanvasGroup* popupCG = nullptr;
  CanvasGroup* popupContentCG = nullptr;
  // Looks like the button, and fades as the popup grows out of it.
  CanvasGroup* bluePanel = nullptr;

 private:
  RoutineHandle popping_;
  RoutineHandle delayedShow_;
};

}  // namespace scoopwell
