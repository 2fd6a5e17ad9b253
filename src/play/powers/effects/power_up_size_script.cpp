#include "play/powers/effects/power_up_size_script.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/model/ball_item.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"
#include "play/powers/power_container_script.h"

namespace scoopwell {
namespace {

constexpr int kResizeSteps = 25;
constexpr float kMassExponent = 2.5f;
// A ball that grows more than this clears the sand around it.
constexpr float kScaleThatNeedsRoom = 1.2f;

// The collider's radius as a share of the size. A small ball slips through gaps it seems to fill.
constexpr float kTrueRadius = 0.5f;
constexpr float kSlimRadius = 0.45f;

// In a blink the ball twitches towards its usual size.
constexpr float kSmallBlinkSize = 1.1f;
constexpr float kLargeBlinkSize = 0.9f;

}  // namespace

void PowerUpSizeScript::StartPower(BallScript& ball, int steps) {
  PowerScript::StartPower(ball, steps);
  startMass_ = ball.rigidBody->mass();
  ball.rigidBody->SetMass(startMass_ * std::pow(scale_, kMassExponent));
  startSize_ = ball.innerRotateObject->scale().x;
  endSize_ = startSize_ * scale_;
  if (scale_ > kScaleThatNeedsRoom) {
    GameManager::instance->sand().CutRoundedLine(XY(node().position()), XY(ball.node().position()),
                                                 scale_ * BallItem::kStandardRadius);
  }
  Log("Start PowerupSize mass:{}", ball.rigidBody->mass());
}

void PowerUpSizeScript::Restart() {
  PowerScript::Restart();
  ball().model->SetScale(1);
}

void PowerUpSizeScript::Advance() {
  const auto eased = [&](float from, float to) {
    return QBLerp::EaseOutBounce(from, to, frameCounter(), kResizeSteps);
  };
  if (state() == PowerUpState::Active && frameCounter() < kResizeSteps) {
    Resize(eased(startSize_, endSize_), shrinks() ? kSlimRadius : kTrueRadius);
  } else if (state() == PowerUpState::Done && frameCounter() <= kResizeSteps) {
    Resize(eased(endSize_, ball().originalSize), kTrueRadius);
    // Only at its own size does a ball lie where its cup looks for it. It gets there without
    // gaining speed, so it has to be told to come to rest once more.
    if (!ball().isCaught()) ball().isMoving = true;
  }
}

void PowerUpSizeScript::ToggleBlink() {
  const float size = !blinkOn() ? 1 : shrinks() ? kSmallBlinkSize : kLargeBlinkSize;
  ball().model->SetScale(size);
  Log("Toggle blink:{}", size);
}

void PowerUpSizeScript::EndPower() {
  ball().rigidBody->SetMass(ball().originalMass);
  ball().model->SetScale(ball().originalSize);
  PowerScript::EndPower();
}

void PowerUpSizeScript::StopPower() {
  SnapTo(ball().originalSize, ball().originalMass);
  PowerScript::StopPower();
}

void PowerUpSizeScript::UndoPower() {
  // The size it began with may have been the other power's, and is only right while that lasts.
  if (ball().powerContainer->Find(shrinks() ? PowerType::Large : PowerType::Small)) {
    SnapTo(startSize_, startMass_);
  } else {
    SnapTo(ball().originalSize, ball().originalMass);
  }
  PowerScript::UndoPower();
  RemovePower();
}

void PowerUpSizeScript::Resize(float size, float radiusShare) {
  ball().innerRotateObject->SetScale(size);
  ball().collider->SetRadius(size * radiusShare);
}

void PowerUpSizeScript::SnapTo(float size, float mass) {
  Resize(size, kTrueRadius);
  ball().model->SetScale(1);
  ball().rigidBody->SetMass(mass);
}

}  // namespace scoopwell
