// Moves the points of the `SlimeScript` beside it as if they were jelly: they sag, spread over the
// ground, trail behind and wobble after a bump. It is all for show, and pushes nothing.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class SlimeScript;

class JellyRing : public Component {
 public:
  // `radius` is the round blob's, in its node's units.
  JellyRing(SlimeScript& slime, float radius);

  void OnStep() override;

 private:
  // Each point slides along a spoke from the middle, on a spring.
  struct Spoke {
    Vec2 direction;
    float length;
    float speed = 0;
  };

  float WantedLength(Vec2 direction, Vec2 velocity) const;
  float RoomAlong(Vec2 direction) const;
  void PlacePoints();

  SlimeScript& slime_;
  float radius_;
  std::vector<Spoke> spokes_;
};

}  // namespace scoopwell
