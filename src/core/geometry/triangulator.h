// Cuts a simple polygon into triangles by clipping its ears.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Triangulator {
 public:
  // The points may run either way round.
  explicit Triangulator(std::span<const Vec2> points) : points_(points.begin(), points.end()) {}

  // Three indexes into the points for each triangle, clockwise, so facing the viewer. Of an outline
  // that crosses itself, the triangles that could be found.
  std::vector<int> Triangulate() const;

  // Positive when the points run counter-clockwise.
  float Area() const;

 private:
  bool Snip(int u, int v, int w, const std::vector<int>& ring) const;

  std::vector<Vec2> points_;
};

}  // namespace scoopwell
