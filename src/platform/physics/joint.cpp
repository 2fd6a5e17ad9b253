/*
 * Keeps a joint's settings and hands each change to a `sim::Link`, which exists only between
 * `OnEnable` and `OnDisable`. Outside that time the setters just store their value.
 */
#include "platform/physics/joint.h"

#include "platform/physics/sim/link.h"
#include "platform/physics/sim/units.h"

namespace scoopwell {

Joint::Joint(bool turns) : turns_(turns) {}
Joint::~Joint() = default;

void Joint::SetConnectedBody(RigidBody* body) {
  connectedBody_ = body;
  // Kept apart from the reference, so a joint whose other body is gone can be told from one held
  // to the world.
  toWorld_ = !body;
  Changed();
}

void Joint::SetAnchor(Vec2 anchor) {
  if (!sim::IsUsable(anchor)) return;
  anchor_ = anchor;
  Changed();
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
  if (!sim::IsUsable(anchor)) return;
  connectedAnchor_ = anchor;
  Changed();
}

void Joint::SetCollideConnected(bool collide) {
  collideConnected_ = collide;
  Changed();
}

void Joint::OnEnable() { sim_ = std::make_unique<sim::Link>(*this); }

void Joint::OnDisable() { sim_.reset(); }

void Joint::Changed() {
  if (sim_) sim_->SettingsChanged();
}

}  // namespace scoopwell
