// Makes any closed outline, in board units, fit for Box2D.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace scoopwell::sim {

using Outline = std::vector<Vec2>;

// Counter-clockwise, with close neighbours welded into one. Empty when only a sliver is left.
Outline Cleaned(const Outline& outline);

// A cleaned outline cut into convex pieces of at most `maxCorners`, slivers left out. Where the
// outline crosses itself, some of it may be missing.
std::vector<Outline> ConvexPieces(Outline outline, std::size_t maxCorners);

}  // namespace scoopwell::sim
