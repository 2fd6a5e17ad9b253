/*
 * Saves a body's velocities before making it kinematic and gives them back on release, with a flag
 * that lets the two calls take effect only in turn.
 */
#include "play/common/body_hold.h"

#include <utility>

#include "platform/physics/rigid_body.h"

namespace scoopwell {

bool BodyHold::Hold(RigidBody& body) {
  if (std::exchange(held_, true)) return false;
  // Both must be read before the body is stopped, or zeros would be saved.
  savedVelocity_ = body.velocity();
  savedAngularVelocity_ = body.angularVelocity();
  body.SetVelocity({});
  body.SetAngularVelocity(0);
  body.SetType(BodyType::Kinematic);
  return true;
}

bool BodyHold::Release(RigidBody& body) {
  if (!std::exchange(held_, false)) return false;
  body.SetType(BodyType::Dynamic);
  body.SetVelocity(savedVelocity_);
  body.SetAngularVelocity(savedAngularVelocity_);
  body.WakeUp();
  return true;
}

}  // namespace scoopwell
