// A control that is clicked. Its look is up to its node's other components and children.
#pragma once

#include "platform/ui/controls/control.h"

namespace scoopwell {

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent&) override {
    if (IsUsable()) clicked.Raise();
  }

  Event<> clicked;
};

}  // namespace scoopwell
