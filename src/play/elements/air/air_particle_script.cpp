#include "play/elements/air/air_particle_script.h"

#include <limits>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/qb_math.h"
#include "core/math/qb_random.h"
#include "core/solution/solution_control.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Sand swallows air that meets it this squarely (a cosine), or this close to the fan.
constexpr float kHeadOn = 0.95f;
constexpr float kChokingDistance = 3;

constexpr float kTurnPerDamp = 1.5f;
// The share of the steps in which it does not steer round a body at rest, and so may push it.
constexpr float kBlindShare = 0.1f;

// Where it sees no wall it imagines one, this share of `maxSpread` away for each unit of speed.
constexpr float kOpenReachPerSpeed = 0.5f / 45;
// The outermost lanes lie this share of the gap from its middle.
constexpr float kLaneSpread = 0.35f;

bool IsNearlyStill(const RigidBody& body) {
  return body.speed() < 0.1f && std::abs(body.angularVelocity()) < 1;
}

}  // namespace

void AirParticleScript::Setup(Vec2 speedVector, float lane) {
  rigidBody->SetVelocity(speedVector);
  lane_ = lane;
  elapsedTime_ = 0;
}

void AirParticleScript::OnStart() {
  damp_ = 0.2f + 0.2f * QBRandom::value();
  lookAhead_ = 0.3f + 0.05f * QBRandom::value();
}

void AirParticleScript::OnContactBegin(const Contact&) { node().Destroy(); }

void AirParticleScript::Pause() {
  if (!hold_.Hold(*rigidBody)) Log("already paused");
}

void AirParticleScript::OnStep() {
  FollowSolution();
  if (solution_) return;

  node().SetAngle(QBMath::GetAngle(vel_.x, vel_.y));
  ++counter_;
  vel_ = rigidBody->velocity();
  speed_ = glm::length(vel_) * kDrag;
  elapsedTime_ += Time::Get().step();
  if (IsSpent(elapsedTime_, glm::length(vel_))) return node().Destroy();
  if (speed_ == 0) return;

  LookAhead();
  if (!alive()) return;
  KeepLane();
  rigidBody->SetVelocity(Normalized(rigidBody->velocity()) * speed_);
}

// While a stroke is on show the air hangs still, trail and all.
void AirParticleScript::FollowSolution() {
  const bool showing = GameManager::instance->solutions().isShowingSolution;
  if (std::exchange(solution_, showing) == showing) return;
  const float now = Time::Get().now();
  if (showing) {
    pauseTime_ = now;
    trailReset_.Stop();
    trail->time = std::numeric_limits<float>::infinity();
    Pause();
  } else {
    trail->time = trailTime + (now - pauseTime_);
    CallAfter(trailReset_, trailTime, [this] { trail->time = trailTime; });
    Resume();
  }
}

void AirParticleScript::LookAhead() {
  const Vec2 heading = Normalized(vel_);
  const auto hit =
      Physics::Get().RayCast(rigidBody->position(), heading, lookAhead_ * speed_, layer);
  if (!hit) return;

  const bool swallowed = std::abs(glm::dot(hit->normal, heading)) > kHeadOn ||
                         (counter_ <= 1 && hit->distance < kChokingDistance);
  if (swallowed && hit->collider->node().layer() == LayerNumber::Sand) return node().Destroy();

  const RigidBody* body = hit->collider->body();
  if (body && !(IsNearlyStill(*body) && QBRandom::value() > kBlindShare)) return;
  Vec2 tangent = QBMath::Perpendicular(hit->normal);
  if (glm::dot(tangent, heading) < 0) tangent = -tangent;
  const float turn = damp_ * kTurnPerDamp * speed_ / kFullSpeed;
  rigidBody->SetVelocity(speed_ * glm::mix(heading, tangent, turn));
}

void AirParticleScript::KeepLane() {
  const Vec2 position = rigidBody->position();
  const auto wallTowards = [&](Vec2 side) {
    const auto hit = Physics::Get().RayCast(position, side, maxSpread, layer);
    return hit ? hit->point : position + side * (speed_ * maxSpread * kOpenReachPerSpeed);
  };
  const Vec2 leftward = QBMath::Perpendicular(Normalized(rigidBody->velocity()));
  const Vec2 right = wallTowards(-leftward);
  const Vec2 left = wallTowards(leftward);
  const Vec2 target = (right + left) / 2.f + (right - left) * kLaneSpread * lane_;
  rigidBody->SetPosition(glm::mix(position, target, laneForceFactor));
}

}  // namespace scoopwell
