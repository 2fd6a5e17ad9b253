#include "play/common/sand_damping.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"

namespace scoopwell {
namespace {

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
  const float regained = heading >= kKeptHeading ? heading : 0;
  return GoOnSlower(body, body.speed() + (speedBefore - body.speed()) * regained);
}

void ScrapeOnSand(RigidBody& body) { GoOnSlower(body, body.speed()); }

}  // namespace scoopwell
