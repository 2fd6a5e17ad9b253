/*
 * Loops a hand stroke from the first ball to the first cup in a routine. Stopping the routine can
 * cut it off in the middle of a stroke, which is why EndOnboardingTutorial hides the hand itself.
 */
#include "core/level/onboarding_tutorial.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "screens/game/tutorial_hand_script.h"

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
  TutorialHandScript::instance->Hide();
}

Routine OnboardingTutorial::Onboarding() {
  co_await Seconds(kFirstWait);
  const GameManager& game = *GameManager::instance;
  TutorialHandScript& hand = *TutorialHandScript::instance;
  // Positions are read anew each round, so the hand follows a ball that has moved. A round lasts
  // 0.5 + 0.2 + 1.8 + 0.1 = 2.6 seconds.
  while (!game.basketList.empty() && game.basketList[0] && game.ballList[0]) {
    const Vec3 start = game.ballList[0]->node().position() + kBelowBall;
    const Vec3 end = game.basketList[0]->node().position() + kAboveCup;
    co_await Seconds(kPause);
    // Moved before it is shown, or it would appear where the last stroke ended.
    hand.Move(start);
    hand.Show();
    hand.Press();
    co_await Seconds(kPress);
    co_await Animate(kStroke,
                     [&](float t) { hand.Move(QBLerp::EaseOutQuad(start, end, t, kStroke)); });
    hand.Release();
    co_await Seconds(kRelease);
    hand.Hide();
  }
}

}  // namespace scoopwell
