// Tells the player that what happens now is not being kept, since the data folder takes no more
// writes: for a few seconds when that is found, and again on each screen that follows, so that it
// is read without covering a screen for good.
#pragma once

#include "platform/scene/component.h"
#include "screens/game_state.h"

namespace scoopwell {

class CanvasGroup;

class StorageNotice : public Component {
 public:
  void OnFrame() override;

  Node* banner = nullptr;
  // On the banner; it fades in and out.
  CanvasGroup* fade = nullptr;

 private:
  bool told_ = false;
  GameState toldOn_ = GameState::loading;
  float toldAt_ = 0;
};

}  // namespace scoopwell
