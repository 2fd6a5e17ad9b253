// A note that stays for a while, fades and destroys itself.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class CanvasGroup;
class Text;

class ToolTipScript : public Component {
 public:
  // Cuts the wait short; in the middle of the fade, holds it for a moment.
  void Click();

  void OnStart() override;

  Event<ToolTipScript&> RemovedToolTip;
  Text* label = nullptr;
  CanvasGroup* group = nullptr;
  // Of the fade, in seconds.
  float duration = 1;
  float elapsedTime = 0;

 private:
  Routine Fade_CR(float wait);

  RoutineHandle fading_;
};

}  // namespace scoopwell
