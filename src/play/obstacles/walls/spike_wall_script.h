// A straight wall with a row of spikes along its top.
#pragma once

#include "platform/scene/templates.h"
#include "play/obstacles/walls/wall_script.h"

namespace scoopwell {

class SpikeWallScript : public WallScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;

  // --- Set by the template

  Builder spikePrefab;
  // At the wall's left end; the spikes go under it.
  Node* container = nullptr;
  // Holds the one collider that stands for all the spikes.
  Node* thisCollider = nullptr;
};

}  // namespace scoopwell
