// A round post. Over a loose obstacle it becomes that one's axle, and drives it as a seesaw's motor
// would; over nothing it is just in the way.
#pragma once

#include "platform/physics/layer_mask.h"
#include "play/obstacles/hinged/see_saw_script.h"

namespace scoopwell {

class Collider;

class PegScript : public SeeSawScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;

  // Pins every obstacle that lies under it or, given one, only that. It drives the last.
  void CheckAndSetupHingeJoints(const Node* sliceObj = nullptr);
  // The same in the next frame.
  void CheckAndSetupHingeJointsLate(Node& sliceObj) { StartRoutine(CheckPegsLate(sliceObj)); }
  // What it held has shattered.
  void Unhinge() { SetHolding(false); }

  // What it holds is an obstacle of its own.
  const Node& movingPart() const override { return node(); }

  void RestoreStateForUndo() override;

  // --- Set by the template

  LayerMask hingeLayerMask = 0;
  Collider* collider = nullptr;
  // Shown once it has pinned something.
  Node* hingeMesh = nullptr;

 private:
  void Pin(ObstacleScript& pinned, RigidBody& body);
  void SetHolding(bool holding);
  Routine CheckPegsLate(Ref<Node> sliceObj);
};

}  // namespace scoopwell
