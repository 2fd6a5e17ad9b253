// What a contact hook is told, good for that call only.
//
// Hooks run after the step, once for a pair of colliders, on the components of each collider's
// node and of its body's node. A contact begins in one step and stays in every later one, asleep
// or not, until it ends. A hook may change or destroy anything.
#pragma once

#include "platform/base/math.h"
#include "platform/physics/collider.h"

namespace scoopwell {

struct Contact {
  // The object that was touched: the node of the other collider's body, or else its own.
  Node& otherObject() const;
  float relativeSpeed() const { return glm::length(relativeVelocity); }

  Collider& own;
  Collider& other;
  // In the world. When a contact ends, these three are the last that were reported.
  Vec2 point;
  Vec2 normal;  // Out of the other collider, towards this one.
  // Of the other against this one, at the point. When a contact begins: from before the impact.
  Vec2 relativeVelocity;
};

}  // namespace scoopwell
