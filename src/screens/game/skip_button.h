// The offer to skip a level for a video. It slides in from the top, shrinks to its icon once the
// player digs, and can be swiped away. Lengths are canvas units.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class CanvasGroup;
class RectTransform;
class Text;

class SkipButton : public Component {
 public:
  void Show();
  // Does nothing while the button slides.
  void Hide();
  void HideNow();
  void Shrink();
  // Reminds the player of a button that has been showing a while.
  void Bounce();
  // Back to its full width.
  void ResetButton();
  void SkipButtonTapped();

  void OnCreate() override;
  void OnDrag(const PointerEvent& event) override;

  // Slides; at y = 0 the button shows.
  RectTransform* trn = nullptr;
  // The body, whose left edge moves in.
  RectTransform* buttonTRN = nullptr;
  Text* label = nullptr;
  // What fades as the body shrinks.
  CanvasGroup* caption = nullptr;
  float topPos = 120;
  bool isShowing = false;

 private:
  Routine MoveSkipButton_CR(bool show);
  Routine Shrink_CR();
  Routine Bounce_CR();

  Vec2 startOffsetMin_;
  Vec2 startOffsetMax_;
  bool shrunk_ = false;
  float lastTapTime_ = 0;
  RoutineHandle moving_;
  RoutineHandle shrinking_;
  RoutineHandle bouncing_;
};

}  // namespace scoopwell
