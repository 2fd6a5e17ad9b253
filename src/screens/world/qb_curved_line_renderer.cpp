/*
 * Builds the mesh of a path from the nodes that mark it. A changed point only marks its line, and
 * the next late frame gathers the positions, smooths them and makes the band, with dots on top if
 * wanted. `GetLinePoint` reads the smoothed points, so it reflects the last `Refresh` and not
 * changes made since.
 */
#include "screens/world/qb_curved_line_renderer.h"

#include <algorithm>

#include "core/geometry/smoothing.h"
#include "core/math/qb_math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "screens/world/path_points.h"

namespace scoopwell {
namespace {

// The band is made of pieces this long, however finely it was smoothed.
constexpr float kPieceLength = 0.4f;
// A dot keeps this many of its radii from the one before.
constexpr float kDotSpacing = 3.6f;
// Lifts the dots off the band, which lies in the same plane and could otherwise hide them.
constexpr Vec3 kDotLift{0, 0, -0.01f};

// Needs at least one point, because the ends are read without a test; `Refresh` returns early when
// there are none.
Mesh Band(const std::vector<Vec3>& line, float width) {
  const std::vector<Vec3> points = EvenlySpaced(line, kPieceLength);
  const int last = static_cast<int>(points.size()) - 1;
  Mesh band;
  for (int i = 0; i <= last; ++i) {
    // The direction is taken from the neighbours on both sides, which keeps the edges smooth in a
    // bend. At the ends the point itself stands in for the missing neighbour.
    const Vec2 along = XY(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]);
    const Vec3 left(QBMath::Perpendicular(Normalized(along)) * width / 2.f, 0);
    const int rung = band.AddVertex(points[i] - left);
    band.AddVertex(points[i] + left);
    // Each point adds two vertices, right and then left, and is joined to the pair before: at `i`
    // = 1 `rung` is 2, and the quad is 0, 1, 3, 2.
    if (i > 0) band.AddQuad(rung - 2, rung - 1, rung + 1, rung);
  }
  const Mesh end = shapes::Disc(width / 2, 16);
  return band.Append(end, {points.front()}).Append(end, {points.back()});
}

void AddDots(Mesh& mesh, const std::vector<Vec3>& points, float radius) {
  const Mesh dot = shapes::Disc(radius, 10);
  mesh.BeginPart();
  const Vec3* previous = nullptr;
  for (const Vec3& point : points) {
    // Measured from the last dot drawn, not from the last point. With radius 0.1 the gap is 0.36,
    // so of points at 0, 0.2 and 0.4 the middle one gets no dot.
    if (previous && glm::distance(*previous, point) < kDotSpacing * radius) continue;
    mesh.Append(dot, {point + kDotLift});
    previous = &point;
  }
}

}  // namespace

CurvedLinePoint::CurvedLinePoint(QBCurvedLineRenderer& line) : line_(line) {}

void CurvedLinePoint::AppendTo(std::vector<Vec3>& positions) const {
  positions.insert(positions.end(), bends.begin(), bends.end());
  positions.push_back(node().localPosition());
}

void CurvedLinePoint::TellLine() {
  // Only a mark, so many points changing in one frame cost a single smoothing.
  if (line_) line_->mayHaveChanged_ = true;
}

CurvedLinePoint& QBCurvedLineRenderer::AddPoint(Vec3 position) {
  Node& point = node().AddChild("Point");
  point.SetLocalPosition(position);
  return point.Add<CurvedLinePoint>(*this);
}

void QBCurvedLineRenderer::OnLateFrame() {
  if (mayHaveChanged_) Refresh();
}

void QBCurvedLineRenderer::Refresh() {
  mayHaveChanged_ = false;
  std::vector<Vec3> positions;
  for (const Node* child : node().children()) {
    const auto* point = child->active() ? child->Get<CurvedLinePoint>() : nullptr;
    if (point) point->AppendTo(positions);
  }
  // Equal positions end the work here, so a new width, segment size or dot radius alone does not
  // rebuild the mesh.
  if (positions.empty() || positions == linePositions_) return;

  linePositions_ = std::move(positions);
  smoothedPoints_ = SmoothLine(linePositions_, lineSegmentSize);
  lineRenderer->mesh = Share(Band(smoothedPoints_, lineWidth));
  // The dots stand on the positions as given, bends included, while the band follows the smoothed
  // line.
  if (dotRadius > 0) AddDots(*lineRenderer->mesh, linePositions_, dotRadius);
}

Vec3 QBCurvedLineRenderer::GetLinePoint(float progress) const {
  return PointAt(smoothedPoints_, progress);
}

}  // namespace scoopwell
