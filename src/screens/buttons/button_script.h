// Pushes a button's content down while it is pressed.
#pragma once

#include "platform/base/math.h"
#include "platform/ui/controls/button.h"

namespace scoopwell {

class Animator;
class Image;
class RectTransform;
class Text;

// Pointer events arrive here as a component, while the click itself comes from button. rTRN must
// be set before any press, release or disabling, as it is used unchecked.
class ButtonScript : public Component {
 public:
  void Pressed();
  void Released();

  template <typename Owner, typename Function>
  ButtonScript& OnClick(Owner* owner, Function function) {
    // Needs button already set; OnStart's lookup may come too late for a layout that chains this
    // call.
    button->clicked.Subscribe(owner, std::move(function));
    return *this;
  }

  void OnStart() override;
  // A button hidden while held down would otherwise reappear pushed in.
  void OnDisable() override { Released(); }
  void OnPointerDown(const PointerEvent&) override { Pressed(); }
  void OnPointerUp(const PointerEvent&) override { Released(); }
  void OnPointerExit(const PointerEvent&) override { Released(); }

  Vec2 offset;
  Button* button = nullptr;
  RectTransform* rTRN = nullptr;
  // Parts that a button may lack.
  Text* label = nullptr;
  Image* icon = nullptr;
  Image* face = nullptr;
  Animator* animator = nullptr;
};

}  // namespace scoopwell
