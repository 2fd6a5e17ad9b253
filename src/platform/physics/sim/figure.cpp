/*
 * Answers bounds, overlap and sweep queries on regions, each a point or closed outline grown by a
 * radius. `Overlap` and `Sweep` add both radii into one `reach`, so that bare corners can be
 * measured against bare edges. The tests walk outlines through `AnyEdge`, which reads the last
 * point first and so needs at least one. `Sweep` sends corners as rays through `Shoot` and hands
 * the distance found so far on as the next limit.
 */
#include "platform/physics/sim/figure.h"

#include <algorithm>

#include "platform/physics/sim/units.h"

namespace scoopwell::sim {
namespace {

using Points = std::span<const Vec2>;

// Edges count as this much longer, so that rounding lets no ray slip between two of them.
constexpr float kEdgeOverlap = 1e-4f;

// Whether `test(from, to)` holds for any edge. A lone point is one edge of no length.
template <typename Test>
bool AnyEdge(Points outline, const Test& test) {
  Vec2 from = outline.back();
  for (const Vec2& to : outline) {
    if (test(from, to)) return true;
    from = to;
  }
  return false;
}

// Counts the edges crossed by a ray towards positive x; an odd count means inside. For the point
// (0, 0) and the edge (1, -1) to (1, 1) the cross product is 2 and the edge goes up, so `inside`
// flips. The lambda returns false so that no edge is skipped.
bool Encloses(Points outline, Vec2 point) {
  bool inside = false;
  AnyEdge(outline, [&](Vec2 from, Vec2 to) {
    const bool spansHeight = (from.y > point.y) != (to.y > point.y);
    if (spansHeight && (Cross(to - from, point - from) > 0) == (to.y > from.y)) inside = !inside;
    return false;
  });
  return inside;
}

bool AnyCornerNear(Points corners, Points outline, float reach) {
  return std::ranges::any_of(corners, [&](Vec2 corner) {
    return AnyEdge(outline, [&](Vec2 from, Vec2 to) {
      const Vec2 edge = to - from;
      const float squared = glm::dot(edge, edge);
      // A lone point gives `squared` 0 and is measured directly, without a division by zero.
      const float along = squared > 0 ? Clamp01(glm::dot(corner - from, edge) / squared) : 0;
      const Vec2 gap = corner - from - edge * along;
      return glm::dot(gap, gap) <= reach * reach;
    });
  });
}

// Ends that touch and edges in line give a product of 0 and don't count; `Overlap` has found those
// through `AnyCornerNear` by then.
bool AnyEdgesCross(Points first, Points second) {
  const auto separates = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0;
  };
  return AnyEdge(first, [&](Vec2 a, Vec2 b) {
    return AnyEdge(second,
                   [&](Vec2 c, Vec2 d) { return separates(a, b, c, d) && separates(c, d, a, b); });
  });
}

// The nearest point at which a ray comes within `reach` of the outline.
std::optional<Impact> Shoot(Vec2 origin, Vec2 direction, float limit, Points outline, float reach) {
  std::optional<Impact> nearest;
  const auto offer = [&](float distance, Vec2 normal) {
    if (distance < 0 || distance > limit) return;
    limit = distance;
    nearest = Impact{distance, origin + direction * distance, normal};
  };
  AnyEdge(outline, [&](Vec2 from, Vec2 to) {
    if (const float length = glm::distance(from, to); length > 0) {
      const Vec2 along = (to - from) / length;
      const Vec2 normal = Vec2(-along.y, along.x) * (Cross(along, origin - from) < 0 ? -1.f : 1.f);
      if (const float closing = -glm::dot(direction, normal); closing > 0) {
        // From (0, 5) straight down onto an edge along y = 0 with a reach of 1, this gives (5 - 1)
        // / 1 = 4.
        const float distance = (glm::dot(origin - from, normal) - reach) / closing;
        const float at = glm::dot(origin + direction * distance - from, along);
        if (at >= -kEdgeOverlap && at <= length + kEdgeOverlap) offer(distance, normal);
      }
    }
    // The circle around a corner: with a reach of 5 and a miss of 3, the ray enters it 4 before
    // passing the corner. With no reach this is never true, and the edges alone stop the ray.
    if (const float miss = Cross(direction, to - origin); std::abs(miss) < reach) {
      const float distance =
          glm::dot(to - origin, direction) - std::sqrt(reach * reach - miss * miss);
      offer(distance, Normalized(origin + direction * distance - to));
    }
    return false;
  });
  return nearest;
}

}  // namespace

Rect BoundsOf(Region region) {
  Rect bounds{region.points.front(), region.points.front()};
  for (const Vec2& point : region.points) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return {bounds.min - region.radius, bounds.max + region.radius};
}

bool Overlap(Region a, Region b) {
  const float reach = a.radius + b.radius;
  if (Encloses(b.points, a.points.front()) || AnyCornerNear(a.points, b.points, reach)) return true;
  if (a.points.size() == 1) return false;
  // Two crossed bars have no corner in or near each other, so their edges must be compared too.
  return Encloses(a.points, b.points.front()) || AnyCornerNear(b.points, a.points, reach) ||
         AnyEdgesCross(a.points, b.points);
}

// The first touch is always a corner of the one meeting the rim of the other.
std::optional<Impact> Sweep(Region moving, Vec2 direction, float distance, Region target) {
  const float reach = moving.radius + target.radius;
  std::optional<Impact> first;
  for (const Vec2& corner : moving.points) {
    if (const auto hit = Shoot(corner, direction, distance, target.points, reach)) {
      distance = hit->distance;
      first = Impact{distance, hit->point - hit->normal * moving.radius, hit->normal};
    }
  }
  if (moving.points.size() == 1) return first;
  for (const Vec2& corner : target.points) {
    // Seen from the mover, the target's corners come towards it, hence the reversed direction here
    // and the flipped normal below.
    if (const auto hit = Shoot(corner, -direction, distance, moving.points, reach)) {
      distance = hit->distance;
      first = Impact{distance, corner - hit->normal * target.radius, -hit->normal};
    }
  }
  return first;
}

}  // namespace scoopwell::sim
