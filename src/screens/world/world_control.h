// The base of what can be tapped in the stage world. It answers only while the start screen is the
// one in front. Its node needs a `PointerTarget`.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace scoopwell {

// Unless sound is switched off.
void PlayWorldSound(std::string_view clip);

class WorldControl : public Component {
 public:
  void OnPointerDown(const PointerEvent&) override { MouseDown(); }
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

  virtual void MouseDown();

  bool pressed = false;

 protected:
  virtual void Tapped() {}
  virtual void PressChanged() {}

 private:
  void SetPressed(bool now);
};

}  // namespace scoopwell
