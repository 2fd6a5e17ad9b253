// Puts another body back at a set distance from the one on its own node.
#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"

namespace scoopwell {

class DistanceJointScript : public Component {
 public:
  void UpdateDist() {
    if (!rBody) return;
    const Vec2 own = XY(node().position());
    const Vec2 place = own + distance * Normalized(rBody->position() - own);
    rBody->MovePosition(place);
    rBody->node().SetPosition({place, 0});
  }

  float distance = 0;
  Ref<RigidBody> rBody;
};

}  // namespace scoopwell
