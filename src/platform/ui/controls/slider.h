// A control whose value follows the finger along its rectangle, from left to right.
#pragma once

#include "platform/ui/controls/control.h"

namespace scoopwell {

class RectTransform;

class Slider : public Control {
 public:
  Slider() : Control(Drags::Yes) {}

  float value() const { return value_; }
  // Keeps it in range, and raises `changed` when it differs.
  void SetValue(float value);
  void SetRange(float min, float max);

  void OnCreate() override { SetValue(value_); }
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  Event<float> changed;
  bool wholeNumbers = false;
  // The fill's right anchor and both of the handle's follow the value.
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;

 private:
  void Follow(const PointerEvent& event);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace scoopwell
