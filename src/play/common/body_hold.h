// Holds a body still while the game is paused, and lets it go on as it was moving. One for each
// body.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

class RigidBody;

class BodyHold {
 public:
  bool held() const { return held_; }

  // Makes the body kinematic and stops it. False, and nothing changes, when it is held already.
  bool Hold(RigidBody& body);
  // Makes it dynamic. False, and nothing changes, when it is not held.
  bool Release(RigidBody& body);

 private:
  Vec2 savedVelocity_;
  float savedAngularVelocity_ = 0;
  bool held_ = false;
};

}  // namespace scoopwell
