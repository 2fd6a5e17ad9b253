// A control that each click switches on or off.
#pragma once

#include "platform/ui/controls/control.h"

namespace scoopwell {

class Toggle : public Control {
 public:
  // Raises `changed` when it differs.
  void SetOn(bool on);

  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override;

  Event<bool> changed;
  // Active while it is on.
  Node* checkMark = nullptr;

 private:
  bool isOn_ = false;
};

}  // namespace scoopwell
