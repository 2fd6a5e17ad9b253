#include "core/geometry/triangulator.h"

#include <algorithm>
#include <numeric>

namespace scoopwell {
namespace {

// Positive when `p` lies to the left of the line from `a` to `b`. In double precision, because the
// sand has slits a thousandth of a unit wide.
double Side(Vec2 a, Vec2 b, Vec2 p) {
  return (double{b.x} - a.x) * (double{p.y} - a.y) - (double{b.y} - a.y) * (double{p.x} - a.x);
}

bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  return Side(b, c, p) >= 0 && Side(c, a, p) >= 0 && Side(a, b, p) >= 0;
}

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> triangles;
  if (points_.size() < 3) return triangles;
  triangles.reserve(3 * (points_.size() - 2));

  // The corners that are left, counter-clockwise.
  std::vector<int> ring(points_.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (Area() <= 0) std::ranges::reverse(ring);

  int left = static_cast<int>(ring.size());
  int tries = 2 * left;
  for (int v = left - 1; left > 2 && tries-- > 0;) {
    const int u = v < left ? v : 0;
    v = (u + 1) % left;
    const int w = (v + 1) % left;
    if (!Snip(u, v, w, ring)) continue;
    triangles.insert(triangles.end(), {ring[u], ring[v], ring[w]});
    ring.erase(ring.begin() + v);
    tries = 2 * --left;
  }
  // Also after giving up: one stubborn sliver must not turn the whole face away from the viewer.
  std::ranges::reverse(triangles);
  return triangles;
}

float Triangulator::Area() const {
  double twice = 0;
  for (size_t i = 2; i < points_.size(); ++i) twice += Side(points_[0], points_[i - 1], points_[i]);
  return static_cast<float>(twice / 2);
}

bool Triangulator::Snip(int u, int v, int w, const std::vector<int>& ring) const {
  const Vec2 a = points_[ring[u]], b = points_[ring[v]], c = points_[ring[w]];
  if (Side(a, b, c) <= 0) return false;
  for (int i = 0; i < std::ssize(ring); ++i) {
    if (i != u && i != v && i != w && InsideTriangle(a, b, c, points_[ring[i]])) return false;
  }
  return true;
}

}  // namespace scoopwell
