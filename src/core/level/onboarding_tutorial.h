// The hand that shows, on the first level, how to dig from the ball to its cup. Part of the game
// manager.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class OnboardingTutorial : public Component {
 public:
  void StartOnboardingTutorial();
  // Does nothing unless it runs.
  void EndOnboardingTutorial();
  bool isShowing() const { return routine_.running(); }

 private:
  Routine Onboarding();

  RoutineHandle routine_;
};

}  // namespace scoopwell
