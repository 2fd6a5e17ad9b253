#include "platform/physics/sim/link.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

#include "platform/physics/sim/body.h"
#include "platform/physics/sim/world.h"
#include "platform/scene/node.h"

namespace scoopwell::sim {
namespace {

// Far more than it takes to stop any body at any speed. Each step starts from the last one's
// impulse, so in joints that contradict each other it grows until it is no number any more.
constexpr float kRunawayImpulse = 1e7f;

// In board units. With a longer lever the solver's equations drown in rounding.
constexpr float kLongestArm = 150;

bool CanReach(const b2Body& body, Vec2 anchor) {
  return glm::distance(ToUnits(body.GetWorldCenter()), anchor) <= kLongestArm;
}

bool HasRunAway(const b2Joint& joint) {
  return joint.GetReactionForce(1).Length() + std::abs(joint.GetReactionTorque(1)) >
         kRunawayImpulse;
}

}  // namespace

Link::Link(Joint& joint) : world_(World::Join()), joint_(joint) { world_->links.push_back(this); }

Link::~Link() {
  LetGo();
  std::erase(world_->links, this);
}

void Link::LetGo() {
  if (box2d_) world_->box2d.DestroyJoint(std::exchange(box2d_, nullptr));
}

void Link::SettingsChanged() {
  LetGo();
  hold_.reset();
}

// A teleport may leave two welded bodies a whole turn apart, which Box2D would unwind.
void Link::BodyTeleported() { stale_ = !joint_.turns_; }

void Link::CatchUp() {
  Body* other = Body::Of(joint_.connectedBody());
  const Vec3 ownScale = joint_.node().worldScale();
  const Vec3 otherScale = other ? other->node().worldScale() : Vec3(1);
  const bool rescaled = ownScale != ownScale_ || otherScale != otherScale_;
  if (box2d_ && !stale_ && !rescaled && !HasRunAway(*box2d_)) return;
  LetGo();
  stale_ = false;
  ownScale_ = ownScale;
  otherScale_ = otherScale;
  Body* own = Body::AtOrAbove(joint_.node());
  if (own && own != other && (other || joint_.toWorld_)) Make(*own, other);
}

void Link::Make(Body& own, Body* other) {
  b2Body& a = own.box2d();
  b2Body& b = other ? other->box2d() : *world_->ground;
  const Vec3 anchor = joint_.node().ToWorld({joint_.anchor(), 0});
  const float apart = b.GetAngle() - a.GetAngle();
  if (!hold_) {
    const Vec2 whereItIs = XY(other ? other->node().ToLocal(anchor) : anchor);
    hold_ = Hold{joint_.connectedAnchor().value_or(whereItIs), apart};
  }
  const Vec2 heldAt =
      other ? XY(other->node().ToWorld({hold_->connectedAnchor, 0})) : hold_->connectedAnchor;
  if (!CanReach(a, XY(anchor)) || !(other ? CanReach(b, heldAt) : IsUsable(heldAt))) return;

  const auto make = [&](auto definition) {
    definition.bodyA = &a;
    definition.bodyB = &b;
    definition.localAnchorA = a.GetLocalPoint(ToMeters(XY(anchor)));
    definition.localAnchorB = b.GetLocalPoint(ToMeters(heldAt));
    definition.referenceAngle = apart + ShortestTurn(apart, hold_->radiansApart);
    definition.collideConnected = joint_.collideConnected();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    return world_->box2d.CreateJoint(&definition);
  };
  box2d_ = joint_.turns_ ? make(b2RevoluteJointDef()) : make(b2WeldJointDef());
  a.SetAwake(true);
  b.SetAwake(true);
}

}  // namespace scoopwell::sim
