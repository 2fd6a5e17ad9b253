// Nails the first two bodies under it together, or a single one to the world. From then on it hangs
// under the first. Over nothing it is just in the way.
#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class Collider;
class MeshRenderer;

class NailsScript : public ObstacleScript {
 public:
  void CheckAndSetupHingeJoints();

  // By now every obstacle stands, and no step has yet pushed apart what overlaps.
  void OnStart() override { CheckAndSetupHingeJoints(); }

  // --- Set by the template

  LayerMask hingeLayerMask = 0;
  Collider* thisCollider = nullptr;
  MeshRenderer* model = nullptr;
  MaterialPtr fixedMaterial;
  MaterialPtr movingMaterial;
};

}  // namespace scoopwell
