// Spins its node for ever.
#pragma once

#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace scoopwell {

class RotateScript : public Component {
 public:
  explicit RotateScript(float speed, Vec3 axis = {0, 0, 1}) : speed(speed), axis(axis) {}

  void OnFrame() override {
    const Quat turn = FromEuler(axis * speed * Time::Get().delta());
    node().SetLocalRotation(glm::normalize(node().localRotation() * turn));
  }

  // Degrees a second, about one of the node's own axes.
  float speed;
  Vec3 axis;
};

}  // namespace scoopwell
