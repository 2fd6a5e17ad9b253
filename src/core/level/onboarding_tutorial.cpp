#include "core/level/onboarding_tutorial.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"

namespace scoopwell {
namespace {

constexpr Vec3 kBelowBall{0, -1.5f, 0};
constexpr Vec3 kAboveCup{0, 5, 0};

// Seconds.
constexpr float kFirstWait = 1;
constexpr float kPause = 0.5f;
constexpr float kPress = 0.2f;
constexpr float kStroke = 1.8f;
constexpr float kRelease = 0.1f;

}  // namespace

void OnboardingTutorial::StartOnboardingTutorial() { StartRoutine(routine_, Onboarding()); }

void OnboardingTutorial::EndOnboardingTutorial() {
  if (!isShowing()) return;
  routine_.Stop();
}

Routine OnboardingTutorial::Onboarding() { co_await Seconds(kFirstWait); }

}  // namespace scoopwell
