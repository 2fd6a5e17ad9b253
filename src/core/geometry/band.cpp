/*
 * Turns a line into a band around it, as a flat outline or a bevelled solid. Arc and Along produce
 * the ribs, each a centre and a vector across the band; Outline and Solid place their points by
 * scaling that vector. SplineThrough stands apart: it turns sparse nodes into a dense line, of the
 * kind that Along takes.
 */
#include "core/geometry/band.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/smoothing.h"

namespace scoopwell {
namespace {

constexpr float kSamePoint = 0.01f;
// A sharper corner is pinched, or its tip would reach across the board.
constexpr float kLongestMitre = 2;
// How many ribs away a bend can fold a side back into the band.
constexpr int kFoldReach = 8;
constexpr float kFoldTolerance = 0.98f;
constexpr float kMostStepsBetweenNodes = 200;

Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

// Lengthens the bisector so that both edges keep their distance from the line: a right-angle bend
// gives 1 / 0.707 = 1.41. The limit of 2 takes hold for turns beyond 120 degrees. When the line
// doubles back the bisector vanishes, and the first normal serves.
Vec2 Mitre(Vec2 before, Vec2 after) {
  const Vec2 between = Normalized(before + after);
  if (between == Vec2()) return before;
  return between / std::max(glm::dot(between, before), 1 / kLongestMitre);
}

// The two ends must differ, or this divides by zero; Along sees to that by dropping near-equal
// points.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return glm::distance(point,
                       from + way * Clamp01(glm::dot(point - from, way) / glm::dot(way, way)));
}

// On the inside of a tight bend a side would cross itself; those points are left out.
std::vector<Vec2> Side(const std::vector<Band::Rib>& ribs, float offset) {
  const int last = static_cast<int>(ribs.size()) - 1;
  std::vector<Vec2> side;
  for (int i = 0; i <= last; ++i) {
    const Vec2 point = ribs[i].center + ribs[i].across * offset;
    const auto clearance = [&](int k) {
      return DistanceToSegment(point, ribs[k].center, ribs[k + 1].center);
    };
    bool folded = false;
    for (int k = std::max(i - kFoldReach, 0); k < std::min(i + kFoldReach, last); ++k) {
      // The two segments that meet at this rib don't count, since a pinched mitre may lie nearer
      // to them than the offset.
      const bool adjoins = k == i || k == i - 1;
      folded |= !adjoins && clearance(k) < std::abs(offset) * kFoldTolerance;
    }
    if (!folded || i == 0 || i == last) side.push_back(point);
  }
  return side;
}

// The direction is midway between the ways in and out, and the length follows the mean distance:
// neighbours 3 and 5 away with curvature 0.3 give 4 * 0.3 = 1.2. At an end of the line the one
// neighbour sets both. Needs at least two nodes.
Vec2 HandleAt(std::span<const Vec2> nodes, size_t i, float curvature) {
  const size_t before = i > 0 ? i - 1 : i, after = std::min(i + 1, nodes.size() - 1);
  const Vec2 in = nodes[i] - nodes[before], out = nodes[after] - nodes[i];
  const float meanDistance = (glm::length(in) + glm::length(out)) / float(after - before);
  return Normalized(Normalized(in) + Normalized(out)) * meanDistance * curvature;
}

}  // namespace

// Makes one rib more than there are segments, both ends included; segments must be above zero.
Band Band::Arc(float radius, float radians, int segments) {
  Band band;
  for (int i = 0; i <= segments; ++i) {
    const Vec2 outward = Direction(ToDegrees(radians) * i / segments);
    band.ribs.push_back({outward * radius, outward});
  }
  return band;
}

Band Band::Along(std::span<const Vec2> line) {
  std::vector<Vec2> points;
  for (const Vec2& point : line) {
    // Compared with the last point kept, so many tiny steps still add up to a new point.
    if (points.empty() || glm::distance(point, points.back()) > kSamePoint) points.push_back(point);
  }
  Band band;
  if (points.size() < 2) return band;
  for (size_t i = 0; i < points.size(); ++i) {
    // At either end both indices pick the same segment, so the rib there stands square to it.
    const size_t in = std::max<size_t>(i, 1), out = std::min(i + 1, points.size() - 1);
    band.ribs.push_back({points[i], Mitre(RightOf(points[in - 1], points[in]),
                                          RightOf(points[out - 1], points[out]))});
  }
  return band;
}

std::vector<Vec2> Band::Outline(float halfWidth) const {
  std::vector<Vec2> outline = Side(ribs, halfWidth);
  const std::vector<Vec2> left = Side(ribs, -halfWidth);
  // The left side runs backwards, so that the points go round the band once.
  outline.insert(outline.end(), left.rbegin(), left.rend());
  return outline;
}

// With halfWidth 1, halfDepth 0.5 and bevel 0.2 the section runs (1, 0.5), (1, -0.3), (0.8, -0.5)
// and on through their mirror images; the back stays open. A bevel above halfWidth or twice
// halfDepth would make the section cross itself.
Mesh Band::Solid(float halfWidth, float halfDepth, float bevel) const {
  Mesh mesh;
  if (ribs.empty()) return mesh;
  // As (offset to the right, z): from the back of the right side over the front to the left.
  const Vec2 profile[] = {{halfWidth, halfDepth},          {halfWidth, bevel - halfDepth},
                          {halfWidth - bevel, -halfDepth}, {bevel - halfWidth, -halfDepth},
                          {-halfWidth, bevel - halfDepth}, {-halfWidth, halfDepth}};
  constexpr int kCorners = std::size(profile);
  const auto add = [&](const Rib& rib, int corner) {
    return mesh.AddVertex({rib.center + rib.across * profile[corner].x, profile[corner].y});
  };

  // The caps, each a fan of four triangles. The start takes the corners in reverse so that it
  // faces the opposite way to the end.
  for (const bool isStart : {true, false}) {
    const int first = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < kCorners; ++i) {
      add(isStart ? ribs.front() : ribs.back(), isStart ? kCorners - 1 - i : i);
      if (i >= 2) mesh.AddTriangle(first, first + i - 1, first + i);
    }
  }
  // Strips share no vertices, so that normals aren't blended across the edges between them.
  for (int strip = 0; strip + 1 < kCorners; ++strip) {
    for (const Rib& rib : ribs) {
      const int k = add(rib, strip);
      add(rib, strip + 1);
      if (&rib != &ribs.front()) mesh.AddQuad(k - 2, k - 1, k + 1, k);
    }
  }
  mesh.RecalculateNormals();
  return mesh;
}

std::vector<Vec2> SplineThrough(std::span<const Vec2> nodes, float curvature, float step) {
  std::vector<Vec2> line(nodes.begin(), nodes.begin() + !nodes.empty());
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    const Vec2 from = nodes[i], to = nodes[i + 1];
    const Vec2 h0 = from + HandleAt(nodes, i, curvature);
    const Vec2 h1 = to - HandleAt(nodes, i + 1, curvature);
    // Nodes 5 apart with a step of 2 give 3 pieces; two equal nodes give none and add no point.
    // Each stretch leaves out its own start, so a shared node appears once.
    const float steps = std::min(std::ceil(glm::distance(from, to) / step), kMostStepsBetweenNodes);
    for (float k = 1; k <= steps; ++k) {
      // Without handles the curve would crowd its points at the nodes.
      line.push_back(curvature == 0 ? glm::mix(from, to, k / steps)
                                    : CalculateCubicBezierPoint(k / steps, from, h0, h1, to));
    }
  }
  return line;
}

}  // namespace scoopwell
