// Keeps its node the same size however the parent is scaled.
#pragma once

#include "platform/scene/node.h"

namespace scoopwell {

class ReScaleScript : public Component {
 public:
  explicit ReScaleScript(Vec3 scale = Vec3(1)) : scale(scale) {}

  void OnFrame() override {
    const Node* parent = node().parent();
    const Vec3 wanted = parent ? scale / parent->scale() : scale;
    if (IsFinite(wanted) && wanted != node().scale()) node().SetScale(wanted);
  }

  Vec3 scale;
};

}  // namespace scoopwell
