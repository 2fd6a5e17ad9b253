// The wire cube that marks an obstacle in the level editor when the editor draws no handles: how
// big it is and where it sits, in the units of the obstacle's own node, which may be stretched.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

struct Obstacle;

struct WireframeFit {
  Vec3 scale{1};
  Vec3 position{0};
};

// A kind with no size of its own gets a unit cube.
WireframeFit WireframeFor(const Obstacle& record);

}  // namespace scoopwell
