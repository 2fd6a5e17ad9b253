/*
 * Drives a balloon through the shared base: sized at the start, pushed and turned in each step
 * that is not paused, and bumped by contacts.
 */
#include "play/obstacles/balloons/balloon_script.h"

#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kMassPerRadius = 0.5f;
constexpr float kSwayForce = 2;

}  // namespace

void BalloonScript::OnStart() {
  // Inflate sets the radius from which the mass is worked out: radius 2 gives mass 1.
  Inflate();
  list.push_back(this);
  rigidBody->SetMass(kMassPerRadius * ballRadius_);
  rigidBody->SetDrag(1);
}

void BalloonScript::OnStep() {
  // Skipping Drift also halts the sway clock.
  if (paused_) return;
  rigidBody->AddForce({kSwayForce * Drift(), 0});
  const Vec3 up = node().up();
  rigidBody->AddTorqueImpulse(kRighting * (up.y > 0 ? up.x : -up.x));
}

void BalloonScript::OnContactBegin(const Contact& contact) {
  if (!IsAir(contact)) Bump(contact.relativeSpeed());
}

}  // namespace scoopwell
