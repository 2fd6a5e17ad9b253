// Draws the eye to the solution button after solutions were won, and to its badge when there are
// none.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Animator;

class HintButtonScript : public Component {
 public:
  static inline Ref<HintButtonScript> instance;

  void BounceNow();
  // The button bounces soon after it next appears.
  void PrepareBounce() { willBounce_ = true; }

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnPointerDown(const PointerEvent&) override;

  Animator* animator = nullptr;
  Animator* badgeAnimator = nullptr;

 private:
  bool willBounce_ = false;
};

}  // namespace scoopwell
