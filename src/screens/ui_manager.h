// Decides which screens are visible, and starts and leaves levels on the way. It sits on the game
// canvas; `state` lives for the whole process.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "screens/game_state.h"

namespace scoopwell {

class LevelCellScript;
class LevelPickerButtonScript;
class RectTransform;
class Text;
namespace rows {
struct Level;
}

class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;
  static inline GameState state = GameState::loading;

  // `state` changes last, so a view's `Show` still sees the state being left.
  static void StateDidChange(GameState newState);
  // Another level, entered from inside a level: it gets its controls, plate, hint mark and skip
  // timers anew, as when it is entered from any other screen.
  static void ReenterGameView();
  static void ResetState() { state = GameState::loading; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void BackButtonTapped();
  void NextLevelTapped();
  void RestartLevelTapped() { NextLevelTapped(); }
  void OkTapped();
  void NotificationOkTapped();
  // Nothing happens without a cell.
  void LevelCellTapped(const LevelCellScript* cell);
  void LevelButtonTapped(const LevelPickerButtonScript* button);

  void LevelCompleted(int level_id, bool firstTime);
  void MinigameCompleted(int level_id);
  // Shows the popup; the first time also reports it.
  void AllLevelsSolved(int levels, bool firstTime);

  // Where the game camera shows that point, in canvas units from the canvas's pivot.
  Vec2 BoardToCanvas(Vec3 position) const;

  void UpdateSolutions(int solutions, bool unlocked);
  void OnChangeHints();

  // Where the back button leads.
  GameState backState = GameState::mainView;
  RectTransform* canvasTransform = nullptr;

  // The solution counters of the in-level and the game-over screen, and the marks that take their
  // place when the level's solution is unlocked. Those screens' layouts set them.
  Text* solutionsLabel = nullptr;
  Text* solutionsLabel2 = nullptr;
  Node* solutionsIcon = nullptr;
  Node* solutionsIcon2 = nullptr;

 private:
  // Answers how many levels of its picker are solved.
  int CountProgress(const rows::Level& level, bool firstTime);
};

}  // namespace scoopwell
