// The button that takes a stroke back, with the number of undos the player has left.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Animator;
class Button;
class Text;

class UndoButtonScript : public Component {
 public:
  static inline Ref<UndoButtonScript> instance;

  // After anything that changes the count, or whether there is a stroke to take back.
  void Setup();
  void Tapped();
  void BounceNow();
  // The button bounces when it next becomes usable.
  void PrepareBounce() { willBounce_ = true; }

  void OnCreate() override { instance = this; }
  void OnStart() override { Setup(); }
  void OnPointerDown(const PointerEvent&) override;

  Button* button = nullptr;
  Text* label = nullptr;
  Animator* animator = nullptr;
  Animator* badgeAnimator = nullptr;

 private:
  bool willBounce_ = false;
};

}  // namespace scoopwell
