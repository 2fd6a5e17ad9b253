// Makes a node of a 3D world a control, known by the node's name. Where no canvas is in the way, a
// press goes to the nearest target that a camera shows under the finger, and the components of its
// node get the pointer hooks. A finger that travels, to scroll the world, has left the target.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace scoopwell {

class PointerTarget : public Component, public Roster<PointerTarget> {
 public:
  // A sphere or a box, in the node's own space.
  explicit PointerTarget(float radius, Vec3 center = {}) : center(center), radius_(radius) {}
  explicit PointerTarget(Vec3 size, Vec3 center = {}) : center(center), size_(size) {}

  // How many times `direction` the ray goes before it meets the shape.
  std::optional<float> Raycast(Vec3 origin, Vec3 direction) const;

  Vec3 center;

 private:
  float radius_ = 0;
  Vec3 size_;
};

}  // namespace scoopwell
