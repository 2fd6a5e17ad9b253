// The start screen, from which the player enters the current level.
#pragma once

#include "screens/view_script.h"

namespace scoopwell {

class Animator;
class Text;

class StartView : public ViewScript {
 public:
  static inline Ref<StartView> instance;

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  // Moves the player on to the level that the last one led to.
  void ShowCurrent();
  void PlayButtonTapped();

  // Set when the player should be told about the prize ladder.
  bool showLadderPopup = false;

  Text* levelLabel = nullptr;
  Animator* playButtonAnim = nullptr;
};

}  // namespace scoopwell
