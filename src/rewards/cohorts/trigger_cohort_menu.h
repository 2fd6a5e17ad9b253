// A hidden way into the cohort test menu: a finger held still on the element that carries this
// opens it. Lifting the finger or sliding off first opens nothing.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class TriggerCohortMenu : public Component {
 public:
  // How long the finger must stay, in seconds of game time.
  static constexpr float kHoldSeconds = 2.5f;

  void ShowCohortDebugMenu();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { pending_.Stop(); }
  void OnPointerExit(const PointerEvent&) override { pending_.Stop(); }

 private:
  RoutineHandle pending_;
};

}  // namespace scoopwell
