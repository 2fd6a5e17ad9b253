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
  // Over the level, which stays as it was dug.
  void OpenShop();
  void Released();
  void Exit() { inside_ = false; }
  void BounceNow();
  // The button bounces when it next becomes usable.
  void PrepareBounce() { willBounce_ = true; }

  void OnCreate() override { instance = this; }
  void OnStart() override { Setup(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Released(); }
  void OnPointerExit(const PointerEvent&) override { Exit(); }

  Button* button = nullptr;
  Text* label = nullptr;
  Animator* animator = nullptr;
  Animator* badgeAnimator = nullptr;

 private:
  bool willBounce_ = false;
  // The finger that pressed the button is still on it.
  bool inside_ = false;
};

}  // namespace scoopwell
