// Turns the player's touches into cuts of the sand, and keeps the sand of each stroke for undo.
// The game manager owns it, and it works on the manager's current level.
#pragma once

#include <vector>

#include "core/sand/poly_list.h"
#include "platform/input/input.h"

namespace scoopwell {

class SandDigger {
 public:
  // One touch of this frame.
  void HandleTouch(const Touch& touch);

  // The mouse is a finger in every kind of run.
  static int GetTouchCount() { return Input::Get().touchCount(); }
  // From a screen position to the nearest one over the board.
  static Vec2 LimitPosInsideDiggableArea(Vec2 screenPos);

  // Keeps the sand, and has the balls, cups and obstacles keep theirs, when the stroke dug.
  void SaveStateForUndo();
  // Takes one stroke back. Taking back the first restarts the level.
  void RestoreStateForUndo();

  // The sand after each stroke, newest last.
  std::vector<std::vector<SavedPoly>> savedSand;
  // The current touch began on a control, and so does not dig.
  bool blocked = false;
  // Where on the board the player last dug.
  Vec2 lastMousePos;

 private:
  void BeginStroke(bool inSolution);
  void Dig(Vec2 from, Vec2 to);
  void TraceHint(Vec2 finger);
  void EndStroke(const Touch& touch);

  bool didRemoveSand_ = false;
};

}  // namespace scoopwell
