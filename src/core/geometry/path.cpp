/*
 * Moves shapes between board units and Clipper's integer lattice, and does the boolean work on
 * them there. Positions are rounded once on the way in, so clipping sees whole numbers only. The
 * three operations share one routine and differ in the fill rule for their second operand, which
 * decides what overlaps and winding mean.
 */
#include "core/geometry/path.h"

#include <algorithm>
#include <cmath>

#include "core/game_globals.h"

namespace scoopwell {
namespace {

using namespace ClipperLib;

// Far beyond any board, and well inside the range in which Clipper neither throws nor slows down.
constexpr double kFarthest = 1e9;

// Halves always go up, so that two edges one step apart never land on the same line.
cInt ToLattice(double boardUnits) {
  // Edges at -0.5 and 0.5 of a step come out at 0 and 1; rounding halves to even would put both at
  // 0.
  const double steps = std::floor(boardUnits * GameGlobals::scale + 0.5);
  // NaN is caught first, because clamp would let it through and its cast to an integer is
  // undefined. Infinities end at the limits.
  return std::isnan(steps) ? 0 : static_cast<cInt>(std::clamp(steps, -kFarthest, kFarthest));
}

Vec2 ToBoardPoint(const IntPoint& point) { return Vec2(point.X, point.Y) / GameGlobals::scale; }

Paths Clip(ClipType operation, const Paths& subject, const Paths& clip, PolyFillType clipFill) {
  Clipper clipper;
  clipper.AddPaths(subject, ptSubject, true);
  clipper.AddPaths(clip, ptClip, true);
  Paths result;
  clipper.Execute(operation, result, pftEvenOdd, clipFill);
  // Clipper may leave outlines that touch themselves at a point, and this pass splits them. Holes
  // survive the positive rule: their clockwise winding brings the count inside back to 0.
  SimplifyPolygons(result, pftPositive);
  return result;
}

}  // namespace

IntPoint ToPathPoint(double x, double y) { return {ToLattice(x), ToLattice(y)}; }

std::vector<Vec2> ToBoardPoints(const Path& path) {
  std::vector<Vec2> points(path.size());
  std::ranges::transform(path, points.begin(), ToBoardPoint);
  return points;
}

Path RectanglePath(const Rect& rect) {
  return {ToPathPoint(rect.min.x, rect.min.y), ToPathPoint(rect.max.x, rect.min.y),
          ToPathPoint(rect.max.x, rect.max.y), ToPathPoint(rect.min.x, rect.max.y)};
}

Rect BoundsOf(const Path& path) {
  // Starting from a real point, not from zero, keeps the bounds right for a path that lies wholly
  // on one side of the origin.
  Rect bounds{ToBoardPoint(path.front()), ToBoardPoint(path.front())};
  for (const IntPoint& point : path) {
    bounds.min = glm::min(bounds.min, ToBoardPoint(point));
    bounds.max = glm::max(bounds.max, ToBoardPoint(point));
  }
  return bounds;
}

float SignedArea(const Path& path) {
  return static_cast<float>(Area(path) / (GameGlobals::scale * GameGlobals::scale));
}

Paths Subtract(const Paths& pieces, const Path& cutter) {
  // Under the even-odd rule the cutter may wind either way, but where it overlaps itself twice
  // nothing is cut.
  return Clip(ctDifference, pieces, {cutter}, pftEvenOdd);
}

Paths Intersect(const Path& a, const Path& b) { return Clip(ctIntersection, {a}, {b}, pftEvenOdd); }

Paths Unite(const Paths& pieces, const Paths& filler) {
  // Counter-clockwise fillers may overlap, as any count above 0 is solid. The pieces are still
  // read as even-odd, so two that overlap would cancel out there.
  return Clip(ctUnion, pieces, filler, pftPositive);
}

}  // namespace scoopwell
