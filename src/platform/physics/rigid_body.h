// Lets physics move a node, together with the colliders on it and below it.
//
// A step writes the node's x, y and angle and keeps its depth. Setting the node's pose teleports
// the body. Under another body, a dynamic body moves on its own and any other is carried along.
// Units are board units, seconds and degrees; a torque is a force times an arm.
#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

namespace sim {
class Body;
}

enum class BodyType {
  Dynamic,    // Moved by forces and contacts.
  Kinematic,  // Moved by its velocity alone. It meets only dynamic bodies.
  Static,
};

class RigidBody : public Component {
 public:
  explicit RigidBody(BodyType type = BodyType::Dynamic);
  ~RigidBody() override;

  BodyType type() const { return type_; }
  void SetType(BodyType type);
  // Whatever the size of its colliders, which only decide how the mass is spread.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // No body tunnels through what is static; a continuous one not through other bodies either.
  bool continuous() const { return continuous_; }
  void SetContinuous(bool continuous);
  // Off: it stays where it is, its joints let go, and neither contacts nor queries find it.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The node's pose in the plane. Setting it teleports.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Travels there during the next step, pushing and dragging what it touches.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float speed() const { return glm::length(velocity()); }
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // For dynamic bodies. A force acts during the next step, an impulse at once. Points are in the
  // world.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 point);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 point);
  void AddTorqueImpulse(float impulse);

  // A body at rest falls asleep, and wakes by itself when anything around it changes.
  bool awake() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

 private:
  friend class sim::Body;

  template <typename T>
  void Change(T& setting, T value);

  std::unique_ptr<sim::Body> sim_;  // While running.
  BodyType type_;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool continuous_ = false;
  bool simulated_ = true;
  // Kept here while not running.
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace scoopwell
