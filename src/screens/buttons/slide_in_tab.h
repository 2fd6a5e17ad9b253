// A tab that waits outside the screen's left edge and slides in, as the start screen's insane
// levels and daily buttons do. Its rectangle's pivot is on its left edge.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class RectTransform;

class SlideInTab : public Component {
 public:
  // Out of sight; not at the start, which comes after the first showing.
  void OnCreate() override;

  RectTransform* rTRN = nullptr;

 protected:
  // Over `duration` seconds, or at the next frame when it is 0.
  void SlideIn(float duration);
  Routine ShowCR(float duration);

  RoutineHandle sliding_;
};

}  // namespace scoopwell
