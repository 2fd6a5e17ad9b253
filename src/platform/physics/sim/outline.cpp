/*
 * Turns a raw outline into counter-clockwise, convex pieces that Box2D can take. `Cleaned` welds,
 * measures and orients; `ConvexPieces` then cuts ears off in `Triangles` and merges neighbours
 * back together while they stay convex and small enough. Corners keep their exact values until the
 * merging is over, because `Joined` finds shared edges by equality.
 */
#include "platform/physics/sim/outline.h"

#include <algorithm>
#include <optional>

#include "platform/physics/sim/units.h"

namespace scoopwell::sim {
namespace {

// The extra quarter keeps welded neighbours clear of Box2D's own slop after rounding.
constexpr float kWeldDistance = 1.25f * b2_linearSlop / kMetersPerUnit;
// On average. Anything thinner can't be seen, so it should stop nothing.
constexpr float kLeastThickness = 0.002f;

Vec2 CornerAt(const Outline& outline, std::size_t index) { return outline[index % outline.size()]; }

// Positive to the left.
float TurnAt(Vec2 before, Vec2 corner, Vec2 after) {
  return Cross(corner - before, after - corner);
}

// Negative when the outline runs clockwise.
float MeanThickness(const Outline& outline) {
  float doubleArea = 0;
  float perimeter = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    doubleArea += Cross(outline[i] - outline[0], CornerAt(outline, i + 1) - outline[0]);
    perimeter += glm::distance(outline[i], CornerAt(outline, i + 1));
  }
  return perimeter > 0 ? doubleArea / perimeter : 0;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
  if (TurnAt(a, b, c) < 0) return false;
  // A corner on a straight line is an ear as well, so that it gets removed, though it yields no
  // triangle. Points equal to a, b or c are ignored, so an outline that touches itself there isn't
  // blocked.
  return TurnAt(a, b, c) == 0 || std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && TurnAt(a, b, p) >= 0 && TurnAt(b, c, p) >= 0 &&
                  TurnAt(c, a, p) >= 0;
         });
}

std::vector<Outline> Triangles(Outline outline) {
  std::vector<Outline> triangles;
  std::size_t at = 0;
  // A whole round without an ear ends the loop, as can happen when the outline crosses itself;
  // what is left then is dropped.
  for (std::size_t misses = 0; outline.size() >= 3 && misses < outline.size(); ++at) {
    at %= outline.size();
    const Vec2 a = outline[at], b = CornerAt(outline, at + 1), c = CornerAt(outline, at + 2);
    if (!IsEar(outline, a, b, c)) {
      ++misses;
      continue;
    }
    if (TurnAt(a, b, c) > 0) triangles.push_back({a, b, c});
    outline.erase(outline.begin() + (at + 1) % outline.size());
    misses = 0;
  }
  return triangles;
}

bool IsConvex(const Outline& outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (TurnAt(outline[i], CornerAt(outline, i + 1), CornerAt(outline, i + 2)) < 0) return false;
  }
  return true;
}

// The two as one outline, if they share an edge.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Both run counter-clockwise, so a shared edge appears reversed in the other. Triangles (0,
      // 1, 2) and (2, 3, 0) share 2 to 0 and join as 0, 1, 2, 3.
      if (a[i] != CornerAt(b, j + 1) || CornerAt(a, i + 1) != b[j]) continue;
      Outline joined;
      for (std::size_t k = 1; k < a.size(); ++k) joined.push_back(CornerAt(a, i + k));
      for (std::size_t k = 1; k < b.size(); ++k) joined.push_back(CornerAt(b, j + k));
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

Outline Cleaned(const Outline& outline) {
  const auto close = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kWeldDistance; };
  Outline welded;
  welded.reserve(outline.size());
  for (const Vec2& point : outline) {
    // Compares with the last point kept, so a long run of close points is thinned and not
    // swallowed whole.
    if (welded.empty() || !close(welded.back(), point)) welded.push_back(point);
  }
  while (welded.size() > 1 && close(welded.back(), welded.front())) welded.pop_back();

  const float thickness = MeanThickness(welded);
  if (std::abs(thickness) < kLeastThickness) return {};
  if (thickness < 0) std::ranges::reverse(welded);
  return welded;
}

std::vector<Outline> ConvexPieces(Outline outline, std::size_t maxCorners) {
  std::vector<Outline> pieces;
  for (Outline& piece : Triangles(std::move(outline))) {
    // Going backwards lets a merged piece be erased without shifting those still to be tried, and
    // the grown `piece` goes on looking for partners among them.
    for (std::size_t i = pieces.size(); i-- > 0;) {
      if (pieces[i].size() + piece.size() - 2 > maxCorners) continue;
      if (auto joined = Joined(pieces[i], piece); joined && IsConvex(*joined)) {
        piece = std::move(*joined);
        pieces.erase(pieces.begin() + i);
      }
    }
    pieces.push_back(std::move(piece));
  }
  // Welding can't add corners, so `maxCorners` still holds; slivers come back empty and are
  // erased.
  for (Outline& piece : pieces) piece = Cleaned(piece);
  std::erase(pieces, Outline{});
  return pieces;
}

}  // namespace scoopwell::sim
