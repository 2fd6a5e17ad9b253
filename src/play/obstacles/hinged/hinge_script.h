// Joins the first two bodies near it so that they turn about it; a single body it hangs from the
// world. It is a small body itself, `rigidBody`, which stands still until it has two to go with.
#pragma once

#include <array>

#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class Collider;
class MeshRenderer;

class HingeScript : public ObstacleScript {
 public:
  struct Arm {
    // Reaches one unit along x. Set by the template.
    MeshRenderer* model = nullptr;
    Ref<RigidBody> connected;
    // Its direction, against the angle of the body that it holds.
    float angle = 0;
  };

  void CheckAndSetupHingeJoints();

  // By now every obstacle stands, and no step has yet pushed apart what overlaps.
  void OnStart() override;
  void OnLateFrame() override;

  // --- Set by the template

  LayerMask hingeLayerMask = 0;
  Collider* thisCollider = nullptr;
  MeshRenderer* knuckle = nullptr;
  std::array<Arm, 2> arms;
  MaterialPtr fixedMaterial;
  MaterialPtr movingMaterial;

  bool isFixed = false;

 private:
  std::vector<Collider*> FindColliders() const;
  void Connect(Arm& arm, const Collider& collider);
};

}  // namespace scoopwell
