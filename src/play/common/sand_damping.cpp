/*
 * Changes a body's speed along the direction it has now, by giving it the normalised velocity
 * times a new speed.
 */
#include "play/common/sand_damping.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"

namespace scoopwell {
namespace {

constexpr float kBrakedBelowSpeed = 2;
constexpr float kBrakingPerStep = 0.01f;
constexpr float kStoppedSpeed = 0.01f;

constexpr float kSpeedLostOnSand = 0.1f;
// The cosine of the sharpest turn that still counts as keeping the heading.
constexpr float kKeptHeading = 0.7f;

float GoOnSlower(RigidBody& body, float speed) {
  speed = std::max(speed - kSpeedLostOnSand, 0.f);
  body.SetVelocity(Normalized(body.velocity()) * speed);
  return speed;
}

}  // namespace

float DampOnSand(RigidBody& body, Vec2 velocityBefore, float speedBefore) {
  const float heading = glm::dot(Normalized(velocityBefore), Normalized(body.velocity()));
  // Going from speed 5 to 3 with a heading of 0.9 gives 3 + 2 * 0.9 = 4.8, less 0.1 is 4.7. A
  // heading of 0.6 regains nothing and leaves 2.9.
  const float regained = heading >= kKeptHeading ? heading : 0;
  return GoOnSlower(body, body.speed() + (speedBefore - body.speed()) * regained);
}

float BrakeWhenSlow(RigidBody& body) {
  float speed = body.speed();
  if (speed >= kBrakedBelowSpeed) return speed;
  speed -= kBrakingPerStep;
  // This also catches a speed that the subtraction took below zero, which would send the body
  // backwards.
  if (speed < kStoppedSpeed) speed = 0;
  body.SetVelocity(Normalized(body.velocity()) * speed);
  return speed;
}

void ScrapeOnSand(RigidBody& body) { GoOnSlower(body, body.speed()); }

}  // namespace scoopwell
