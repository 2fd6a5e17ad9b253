// The start screen's way to the insane levels. It waits outside the screen's left edge, and slides
// in once the player has been told of them.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class RectTransform;

class InsaneButtonScript : public Component {
 public:
  static inline Ref<InsaneButtonScript> instance;

  void OnCreate() override;
  void Show();
  void ShowInsanePopup();
  void PopupOkTapped();

  // Its pivot is on its left edge.
  RectTransform* rTRN = nullptr;

 private:
  Routine ShowCR(float duration);

  RoutineHandle sliding_;
};

}  // namespace scoopwell
