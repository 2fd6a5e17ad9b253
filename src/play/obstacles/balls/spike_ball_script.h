// A rolling ball of spikes, of any size. Water does not push it, and it can block a cup.
#pragma once

#include <functional>

#include "play/common/cup_blocker.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class CircleCollider;

class SpikeBallScript : public ObstacleScript {
 public:
  // In the ball's own space, where its record's radius is 0.5.
  struct Arms {
    int count;
    // Of each spike, against the size it has on a ball of radius 2.
    Vec3 scale;
    // How far out the tips are.
    float reach;
  };

  // The turns about x and y, in degrees, that spread `total` upright arms evenly over a sphere.
  static Vec2 GetArmAngle(int index, int total);

  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;
  void OnStep() override { blocker_.Step(*rigidBody); }

  // --- Set by the template

  // The spikes reach twice this beyond the record's radius, in board units.
  float spikeHeight = 1;
  CircleCollider* cCollider = nullptr;
  // Makes the model, once the size is known.
  std::function<void(Node& ball, const Arms& arms)> addArms;

 private:
  CupBlocker blocker_;
};

}  // namespace scoopwell
