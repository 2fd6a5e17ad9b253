// The pointing hand that shows a new player how to dig. It lives on the canvas and is given
// positions on the board.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class RectTransform;

class TutorialHandScript : public Component {
 public:
  static inline Ref<TutorialHandScript> instance;

  void Show();
  // Keeps the stroke to be shown, and stills the hand; it shows nothing yet.
  void Show(Vec3 startPosIn, Vec3 endPosIn);
  void Hide();
  void Move(Vec3 boardPosition);
  // Also shows the hand.
  void Press();
  void Release();
  // Puts the hand at a pixel of the screen.
  void UpdateHand(Vec2 screenPosition, bool grabbed);

  void OnCreate() override { instance = this; }
  void OnStart() override;

  // Its pivot is the fingertip.
  RectTransform* handTRN = nullptr;
  Image* hand = nullptr;
  // The pictures of the hand as it hovers and as it presses.
  std::string hand1;
  std::string hand2;
  // On the board.
  Vec3 startPos;
  Vec3 endPos;

 private:
  Routine Press_CR();
  Routine Release_CR();

  RoutineHandle gesture_;
};

}  // namespace scoopwell
