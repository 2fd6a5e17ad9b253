// A band of even width along a line: the shape of a wall, straight or bent.
#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace scoopwell {

struct Band {
  // A cut across the band.
  struct Rib {
    Vec2 center;
    // To the right of the way it runs. Of length 1, and longer at a corner.
    Vec2 across;
  };

  // Counter-clockwise round the origin, from the x axis.
  static Band Arc(float radius, float radians, int segments);
  // Points that repeat the one before are passed over. Without two that differ it has no ribs.
  static Band Along(std::span<const Vec2> line);

  // Up its right side and back down its left.
  std::vector<Vec2> Outline(float halfWidth) const;
  // From -`halfDepth` to `halfDepth` along z, with bevelled front edges, no back and no texture
  // coordinates.
  Mesh Solid(float halfWidth, float halfDepth, float bevel) const;

  std::vector<Rib> ribs;
};

// An open curve through `nodes`, in steps of about `step`. At each node it runs parallel to its
// neighbours' mean direction, for `curvature` times their mean distance; 0 leaves corners.
std::vector<Vec2> SplineThrough(std::span<const Vec2> nodes, float curvature, float step);

}  // namespace scoopwell
