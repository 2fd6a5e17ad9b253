// What water does to the balls and obstacles in it. Drops flow through them, and act only through
// their triggers: each drop that touches drags the body along and lifts it a little.
#pragma once

#include <vector>

#include "platform/base/ref.h"

namespace scoopwell {

class Collider;
class ObstacleScript;
class RigidBody;
class WaterDropScript;

// The drops that touch one body. Its script has one, and passes its trigger hooks on.
class DropsInContact {
 public:
  int count() const { return static_cast<int>(drops_.size()); }

  // The drop, if this is the trigger of one that was not yet in contact.
  WaterDropScript* Enter(const Collider& trigger);
  // Whether this is the trigger of a drop that was.
  bool Leave(const Collider& trigger);

  // For one physics step: on a loose obstacle, on a ball, and on what turns about a hinge.
  void Carry(RigidBody& body) const;
  void CarryBall(RigidBody& ball) const;
  void Turn(RigidBody& body, float strength) const;

 private:
  std::vector<Ref<WaterDropScript>> drops_;
};

// An obstacle's dealings with water: it floats, or it is stone and raises the level.
class Floating {
 public:
  void TriggerEnterWithWaterDrop(ObstacleScript& owner, const Collider& trigger);
  void TriggerLeaveWithWaterDrop(ObstacleScript& owner, const Collider& trigger);
  void Step(ObstacleScript& owner) const;

  DropsInContact waterDropsInContact;
  // One at the surface for each drop that the stone has taken the place of.
  std::vector<Ref<WaterDropScript>> waterDropClones;

 private:
  void BeginFloating(ObstacleScript& owner);
  void Displace(const WaterDropScript& drop);

  float savedDrag_ = 0;
  float savedAngularDrag_ = 0;
};

}  // namespace scoopwell
