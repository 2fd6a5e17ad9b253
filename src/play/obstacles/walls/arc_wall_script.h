// The shape of a wall that is part of a ring round its node. It sits beside a `WallScript`, a
// `PolygonCollider` and a `MeshRenderer`.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class ArcWallScript : public Component {
 public:
  // It runs counter-clockwise from the node's x axis through `arcAngle` radians. May be called
  // again to reshape it.
  void Setup(float radius, float arcAngle);
  void CleanUp();
};

}  // namespace scoopwell
