// One level on a stage's page: its number or a lock, coloured by how far the player has come.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Animator;
class Image;
class Text;

class LevelCellScript : public Component {
 public:
  void Setup(int level_id, std::string title, bool unlocked, bool solved);
  void UpdateCell(bool unlocked, bool solved);

  // A cell grows or shrinks a moment after the one with the `waitIndex` before.
  void Show(int waitIndex);
  void Hide(int waitIndex);
  void ShowNow();
  void HideNow();

  // In a development run, with the left Alt key held, it unlocks, solves or locks the level instead
  // of starting it.
  void LevelCellButtonTapped();

  int level_id = 0;
  bool unlocked = false;
  bool solved = false;

  Text* levelLabel = nullptr;
  Image* buttonImage = nullptr;
  // The lock, the mark of a solved level and the one of the current level.
  Node* statusImage = nullptr;
  Node* solvedImage = nullptr;
  Node* currentImage = nullptr;
  Animator* animator = nullptr;
  Color solvedColor;
  Color skippedColor;
  Color lockedColor;
  Color currentColor;

 private:
  bool IsCurrent() const;
  void StepProgress();
  Routine Resize_CR(float wait, float size, float seconds);

  RoutineHandle resizing_;
};

}  // namespace scoopwell
