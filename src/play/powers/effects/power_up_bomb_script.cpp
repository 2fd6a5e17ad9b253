/*
 * Dresses the ball as a bomb, moves the spark down the fuse as the steps pass, and sets off the
 * blast at the end. A blink switches between the bomb's look and the ball's own colour. Ending and
 * undoing both go through `RemovePower`, which fades the ball back to that colour.
 */
#include "play/powers/effects/power_up_bomb_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "core/solution/solution_control.h"
#include "platform/render/mesh_renderer.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

constexpr Color kBombColor{0.1f, 0.1f, 0.1f, 1};

// How long the ball's own colour takes to come back, in seconds. In a blink it takes a number of
// ticks that falls as the fuse burns.
constexpr float kFadeAfterBlast = 2;
constexpr float kFadeAtCup = 0.5f;
constexpr float kFadeTick = 0.01f;
constexpr int kMostFadeTicks = 15;
constexpr int kFewestFadeTicks = 3;

}  // namespace

void PowerUpBombScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  LookLikeABomb();
  Advance();
}

void PowerUpBombScript::Restart() {
  PowerScript::Restart();
  LookLikeABomb();
}

void PowerUpBombScript::LookLikeABomb() {
  ball().ChangeColor(kBombColor);
  // The peg takes the ball's material once the ball has darkened, so that the two match.
  peg->SetMaterial(ball().renderer->sharedMaterial());
  peg->SetEnabled(true);
}

Color PowerUpBombScript::OwnColor() const { return ball().palette.MainToneOf(ball().ballColor); }

void PowerUpBombScript::Advance() {
  // Once the power is done, fuse and spark stay as they are.
  if (state() == PowerUpState::Done) return;
  const float burnt = static_cast<float>(step()) / totalSteps();
  fuseRend->material().offset = {burnt / 2, 0};

  const int last = static_cast<int>(points.size()) - 1;
  // The spark runs from the last point to the first. With 5 points and half the fuse burnt,
  // `place` is 2.5, and the spark sits midway between points 2 and 3. At the start `place` is 5,
  // one past the end, and both indices are clamped to 4.
  const float place = (1 - burnt) * points.size();
  const int before = std::clamp(static_cast<int>(std::floor(place)), 0, last);
  const int after = std::clamp(static_cast<int>(std::ceil(place)), 0, last);
  spark->SetPosition(QBLerp::LinearTween(points[before]->position(), points[after]->position(),
                                         QBMath::ProgressInIntervall(place, before, after), 1));
}

void PowerUpBombScript::ToggleBlink() {
  if (blinkOn()) return LookLikeABomb();
  // Halfway through the fuse this gives 9 ticks, a fade of 0.09 seconds.
  const float ticks = QBLerp::LinearTween(kMostFadeTicks, kFewestFadeTicks, step(), totalSteps());
  ball().FadeToColor(OwnColor(), RoundToInt(ticks) * kFadeTick);
  peg->SetEnabled(false);
}

void PowerUpBombScript::EndPower() {
  // A hint sets off the explosion that it recorded. Autoplay replays nothing: it only digs.
  const SolutionControl& solutions = GameManager::instance->solutions();
  if (!solutions.isPlayingSolution || solutions.autoPlayIsRunning) ball().Explode();
  PowerScript::EndPower();
  RemovePower();
  // This has to follow `RemovePower`, which asks for the shorter fade of half a second.
  ball().FadeToColor(OwnColor(), kFadeAfterBlast);
}

void PowerUpBombScript::UndoPower() {
  ball().ChangeColor(OwnColor());
  PowerScript::UndoPower();
  RemovePower();
}

void PowerUpBombScript::RemovePower() {
  PowerScript::RemovePower();
  ball().FadeToColor(OwnColor(), kFadeAtCup);
}

}  // namespace scoopwell
