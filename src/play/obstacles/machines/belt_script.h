// A conveyor belt. What carries things is a close row of small driven wheels under the rubber; it
// never stops, not even in a pause. The record's `offset` is its speed in degrees a physics step,
// and a positive one moves its top to the left.
#pragma once

#include <vector>

#include "platform/scene/templates.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class MeshRenderer;

class BeltScript : public ObstacleScript {
 public:
  void UpdateScale(Vec3) override {}

  void OnStart() override;
  void OnStep() override;

  // --- Set by the template. Each model is one unit across.

  Node* wheel1 = nullptr;
  Node* wheel2 = nullptr;
  Node* beltHalf1 = nullptr;
  Node* beltHalf2 = nullptr;
  // Its texture's arrows point along u, and travel with the belt.
  MeshRenderer* belt = nullptr;
  // A body of radius 1.
  Builder wheelPrefab;

 private:
  void PlaceModels(float length, float thickness);
  void AddSmallWheels(float length, float thickness);

  std::vector<RigidBody*> bodies_;
  float speed_ = 0;
  float angle_ = 0;
};

// On each small wheel: the rubber's rolling resistance. Without it a ball would only spin on the
// spot.
class BeltGrip : public Component {
 public:
  void OnContactStay(const Contact& contact) override;
};

}  // namespace scoopwell
