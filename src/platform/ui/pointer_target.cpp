/*
 * Meets a ray with a sphere or a box in the node's own space. Raycast carries the ray there,
 * shifts it by the center and picks the sphere when the radius is above 0. The direction is not
 * normalised, so the result counts in its lengths.
 */
#include "platform/ui/pointer_target.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Both shapes stand at the origin.
std::optional<float> MeetSphere(Vec3 origin, Vec3 direction, float radius) {
  const float lengthSquared = glm::dot(direction, direction);
  // From (0, 0, -5) along (0, 0, 2) with radius 1, this is 10 / 4 = 2.5, and the way in comes out
  // at 2.
  const float nearest = -glm::dot(origin, direction) / lengthSquared;
  const Vec3 miss = origin + direction * nearest;
  const float depthSquared = radius * radius - glm::dot(miss, miss);
  if (depthSquared < 0) return {};
  return nearest - std::sqrt(depthSquared / lengthSquared);
}

std::optional<float> MeetBox(Vec3 origin, Vec3 direction, Vec3 half) {
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray along these two faces can't be divided by; it misses unless it runs between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return {};
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float reach = half[axis] / std::abs(direction[axis]);
    enters = std::max(enters, middle - reach);
    leaves = std::min(leaves, middle + reach);
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

std::optional<float> PointerTarget::Raycast(Vec3 origin, Vec3 direction) const {
  const Vec3 from = node().ToLocal(origin);
  const Vec3 along = node().ToLocal(origin + direction) - from;
  if (along == Vec3()) return {};
  const std::optional<float> distance = radius_ > 0 ? MeetSphere(from - center, along, radius_)
                                                    : MeetBox(from - center, along, size_ / 2.f);
  // An empty optional compares as less than 0, so a miss ends here along with shapes behind or
  // around the origin.
  return distance > 0 ? distance : std::nullopt;
}

}  // namespace scoopwell
