// Closed outlines on the integer lattice that the sand is clipped on, a thousand steps to a board
// unit. Solid outlines run counter-clockwise.
#pragma once

#include <polyclipping/clipper.hpp>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// The lattice point nearest to a position on the board.
IntPoint ToPathPoint(double x, double y);
std::vector<Vec2> ToBoardPoints(const Path& path);
Path RectanglePath(const Rect& rect);
// In board units. The path must have a point.
Rect BoundsOf(const Path& path);
// In square board units; negative for a hole.
float SignedArea(const Path& path);

// Each answers with outlines that neither cross nor touch themselves. Holes run clockwise.
Paths Subtract(const Paths& pieces, const Path& cutter);
Paths Intersect(const Path& a, const Path& b);
Paths Unite(const Paths& pieces, const Paths& filler);

}  // namespace scoopwell
