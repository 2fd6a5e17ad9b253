/*
 * Stores a body's settings and turns calls in board units and degrees into Box2D calls in metres
 * and radians on its `sim::Body`, which exists only between `OnEnable` and `OnDisable`. The pose
 * is the node's own: setting it moves the node, and `OnNodeChanged` passes that on to the
 * simulation. Velocity is read from Box2D while running and from the fields otherwise.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/sim/body.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Keeps the mass above zero, as `AddImpulse` divides by it.
constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestMass = 1e6f;

}  // namespace

using sim::IsUsable;
using sim::ToMeters;
using sim::ToNewtonMeters;

RigidBody::RigidBody(BodyType type) : type_(type) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetType(BodyType type) { Change(type_, type); }

void RigidBody::SetMass(float mass) {
  if (IsUsable(mass)) Change(mass_, std::clamp(mass, kLeastMass, kGreatestMass));
}

void RigidBody::SetDrag(float drag) {
  if (IsUsable(drag)) Change(drag_, std::max(drag, 0.f));
}

void RigidBody::SetAngularDrag(float drag) {
  if (IsUsable(drag)) Change(angularDrag_, std::max(drag, 0.f));
}

void RigidBody::SetGravityScale(float scale) {
  if (IsUsable(scale)) Change(gravityScale_, scale);
}

void RigidBody::SetContinuous(bool continuous) { Change(continuous_, continuous); }

void RigidBody::SetSimulated(bool simulated) { Change(simulated_, simulated); }

template <typename T>
void RigidBody::Change(T& setting, T value) {
  // Setting a value again does nothing, which spares the body the new spread of mass that
  // `ApplySettings` asks for.
  if (std::exchange(setting, value) != value && sim_) sim_->ApplySettings();
}

Vec2 RigidBody::position() const { return XY(node().position()); }

void RigidBody::SetPosition(Vec2 position) { node().SetPosition2D(position); }

float RigidBody::rotation() const { return node().angle(); }

void RigidBody::SetRotation(float degrees) { node().SetAngle(degrees); }

void RigidBody::MovePosition(Vec2 position) {
  // Only noted here: `Body::BeginStep` turns the goal into a velocity, and `Body::EndStep` clears
  // it. While not running the call is dropped.
  if (sim_ && IsUsable(position)) sim_->positionGoal = position;
}

void RigidBody::MoveRotation(float degrees) {
  if (sim_ && IsUsable(degrees)) sim_->radiansGoal = ToRadians(degrees);
}

Vec2 RigidBody::velocity() const {
  return sim_ ? sim::ToUnits(sim_->box2d().GetLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  if (!IsUsable(velocity)) return;
  velocity_ = velocity;
  if (sim_) sim_->box2d().SetLinearVelocity(ToMeters(velocity));
}

float RigidBody::angularVelocity() const {
  return sim_ ? ToDegrees(sim_->box2d().GetAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  if (!IsUsable(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (sim_) sim_->box2d().SetAngularVelocity(ToRadians(degreesPerSecond));
}

void RigidBody::AddForce(Vec2 force) {
  if (sim_ && IsUsable(force)) sim_->box2d().ApplyForceToCenter(ToMeters(force), true);
}

void RigidBody::AddForceAt(Vec2 force, Vec2 point) {
  if (!sim_ || !IsUsable(force) || !IsUsable(point)) return;
  // The torque depends on the pose and the centre of mass, so `Ready` applies pending changes
  // first. `AddForce` acts at the centre and can do without.
  sim_->Ready().ApplyForce(ToMeters(force), ToMeters(point), true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  // Done as a change of velocity, so it counts even while the body is not running. An impulse of
  // (6, 0) on a mass of 2 adds (3, 0).
  if (type_ == BodyType::Dynamic) SetVelocity(velocity() + impulse / mass_);
}

void RigidBody::AddImpulseAt(Vec2 impulse, Vec2 point) {
  if (!sim_ || !IsUsable(impulse) || !IsUsable(point)) return;
  sim_->Ready().ApplyLinearImpulse(ToMeters(impulse), ToMeters(point), true);
}

void RigidBody::AddTorqueImpulse(float impulse) {
  if (sim_ && IsUsable(impulse)) sim_->Ready().ApplyAngularImpulse(ToNewtonMeters(impulse), true);
}

bool RigidBody::awake() const { return sim_ && sim_->box2d().IsAwake(); }

void RigidBody::WakeUp() {
  if (sim_) sim_->box2d().SetAwake(true);
}

void RigidBody::OnEnable() {
  sim_ = std::make_unique<sim::Body>(*this);
  // The new Box2D body starts at rest, so the velocities kept in the fields are handed over once
  // it exists.
  SetVelocity(velocity_);
  SetAngularVelocity(angularVelocity_);
}

void RigidBody::OnDisable() {
  // Has to come before the reset, as the getters read Box2D only while `sim_` is there.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  sim_.reset();
}

void RigidBody::OnNodeChanged(NodeChange change) {
  if (sim_ && change == NodeChange::Transform) sim_->NodeMoved();
}

}  // namespace scoopwell
