// The timer and score panel of the basketball mini-game, over the board of a basketball level; and
// the daily clock, which the panel keeps for every daily feature.
//
// A game lasts `GameGlobals::miniGameDuration` seconds and two more, counted in physics steps while
// the panel is active. It is not ended when the steps run out: the next ball that would be
// replaced ends it instead (`BasketballGame`).
//
// The daily clock's seconds run from 2022-11-01 on the device's local time. A day on it lasts the
// remote `secsBetweenDaily`, and a stored day counter moves on whenever the stored start of the
// next day has passed.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {

class Animator;
class CanvasGroup;
class Text;
struct LevelData;
struct LevelStats;

class MinigamePanelScript : public Component {
 public:
  // What a ball through the hoop scores.
  static constexpr int kPointsPerBasket = 2;
  // The target of a level that has none.
  static constexpr int kDefaultScoreToBeat = 12;

  // Starts a game of the current level; `lvl` is its stats row, if it has one.
  void Show1(const std::optional<LevelStats>& lvl);
  // At each restart of the level, when the panel is in use.
  void Reset();
  void AddScore(int points);
  // Also gives a level with no target the default one.
  void UpdateBestScore(LevelData& levelData, const std::optional<LevelStats>& lvl);
  void UpdateScore(int score);
  void UpdateTime(int framesLeft);
  // Stores the result and shows it on the level-complete screen.
  void MinigameCompleted();
  void Hide(float duration);

  void OnCreate() override;
  void OnStep() override;

  // Seconds until the next daily day begins, or 0 once it has. With `checkIfPassed`, a day that
  // has begun is counted in, as many days as have passed since, and today's level is checked.
  static int GetTimeLeftToNextMinigame(bool checkIfPassed);
  // The stored day counter, and the moment at which the next day begins.
  static constexpr std::string_view kDayKey = "current_minigame_day";
  static constexpr std::string_view kNextUnlockKey = "daily_next_unlock_time";
  // The length of a daily day, in seconds; never less than one.
  static int SecondsBetweenDaily();

  Text* scoreLabel = nullptr;
  Text* bestLabel = nullptr;
  Text* timeLabel = nullptr;
  // "Bounce" as a basket scores, and as each of the last seconds goes.
  Animator* scoreAnimator = nullptr;
  Animator* timeAnimator = nullptr;
  // Where it stands in a game, and under the buttons of the result screen, which covers the top.
  Placement inPlay;
  Placement atResult;
  CanvasGroup* canvasGroup = nullptr;
  bool isShowing = false;
  // Physics steps left in the game; below 0 once it has run out.
  int framesLeft = 0;
  // The whole seconds shown; -1 right after a start, and 0 or less once the time is up.
  int secsLeft = -1;
  int framesPerSec = 0;
  int score = 0;
  int scoreToBeat = 10;

 private:
  Routine ShowPlate_CR();
  Routine HidePlate_CR(float duration);
  Routine MoveToResult_CR();

  RoutineHandle fading_;
};

}  // namespace scoopwell
