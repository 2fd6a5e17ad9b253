// What a ball's cup and the mini-game's hoop have in common: a flash when a ball hits them, and
// perhaps a net for balls to push.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "play/common/play_object.h"

namespace scoopwell {

class AudioSource;
class BallScript;
class Cloth;
class MeshRenderer;

class CupScript : public Component, public PlayObject {
 public:
  // Flashes and sounds, unless it has only just done so.
  virtual void HiliteBasket();
  // Stops the flash where it is.
  void CleanUp() { flashing_.Stop(); }
  // Lets the balls that are on the board push the net. Does nothing without one.
  void UpdateClothWithCurrentBallList();

  void EditModeBegan() override;
  void EditModeEnded() override;

  MeshRenderer* renderer = nullptr;
  // Flashes in place of `renderer`, when there is one.
  MeshRenderer* hiliteRenderer = nullptr;
  AudioSource* audioSource = nullptr;
  Cloth* cloth = nullptr;

 protected:
  // Call it last: the flash will come back to the glow that the cup has now.
  void FinishSetup();
  void AddToCloth(const BallScript& ball);
  virtual void FlashPeaked(Color) {}

 private:
  Routine HiliteBasketCR();

  Color restingGlow_;
  float lastHit_ = 0;
  RoutineHandle flashing_;
};

}  // namespace scoopwell
