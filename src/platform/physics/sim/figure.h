// The geometry of colliders and of queries, in board units. Queries are answered from these and
// not from Box2D's shapes, which are hollow for outlines and missing for slivers.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell::sim {

// Everything within `radius` of a point, or of a closed outline and its inside. Never empty.
struct Region {
  std::span<const Vec2> points;
  float radius = 0;
};

struct Figure {
  enum class Kind { Circle, Box, Outline };

  Region region() const { return {points, radius}; }

  Kind kind = Kind::Outline;
  std::vector<Vec2> points;  // A circle's centre, a box's corners or an outline.
  float radius = 0;
};

struct Impact {
  float distance = 0;
  Vec2 point;
  Vec2 normal;  // Out of the target.
};

Rect BoundsOf(Region region);
bool Overlap(Region a, Region b);
// Where `moving` first touches `target` on its way along a unit direction. They start apart.
std::optional<Impact> Sweep(Region moving, Vec2 direction, float distance, Region target);

}  // namespace scoopwell::sim
