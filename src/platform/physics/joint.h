// Joints hold the body at or above their node to another body, or to the world.
//
// A joint takes hold in the first step after it was added or changed, as the bodies stand then, and
// keeps that hold when they are teleported. It is slack while the other body is inactive or gone,
// and when an anchor lies several boards' widths from its body.
#pragma once

#include <memory>
#include <optional>

#include "platform/base/math.h"
#include "platform/physics/rigid_body.h"

namespace scoopwell {

namespace sim {
class Link;
}

class Joint : public Component {
 public:
  ~Joint() override;

  // Null, as at first, is the world.
  RigidBody* connectedBody() const { return connectedBody_; }
  void SetConnectedBody(RigidBody* body);
  // The point that is held, in this node's space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  // Where it is held: in the space of the connected body's node, or in the world. Unless this is
  // set, the anchor is held where it is.
  std::optional<Vec2> connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  // Whether the two bodies still collide. A body held to the world always meets static colliders.
  bool collideConnected() const { return collideConnected_; }
  void SetCollideConnected(bool collide);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Joint(bool turns);

 private:
  friend class sim::Link;

  void Changed();

  std::unique_ptr<sim::Link> sim_;  // While running.
  Ref<RigidBody> connectedBody_;
  Vec2 anchor_;
  std::optional<Vec2> connectedAnchor_;
  bool turns_;
  bool toWorld_ = true;
  bool collideConnected_ = false;
};

// Lets the bodies turn freely about the anchor.
class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(true) {}
};

// Keeps their angle as well.
class FixedJoint : public Joint {
 public:
  FixedJoint() : Joint(false) {}
};

}  // namespace scoopwell
