// What meeting sand does to a body's speed, in board units a second.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

class RigidBody;

// For things that roll. A body that has kept its heading gets back most of the speed the contact
// took, so it rolls through a bumpy channel instead of stalling; then it loses a little. Takes the
// velocity and speed from before the contact, and answers the new speed.
float DampOnSand(RigidBody& body, Vec2 velocityBefore, float speedBefore);

// A ball that has been faster than this is braked in every step, until it is at rest again.
inline constexpr float kStartsMovingSpeed = 0.5f;
// Takes a little from a slow body, so that it really does come to rest. Answers the new speed.
float BrakeWhenSlow(RigidBody& body);

// For things that slide: only the loss.
void ScrapeOnSand(RigidBody& body);

}  // namespace scoopwell
