// Where the dots of a hint's stroke go. Positions are board units.
#pragma once

#include <span>
#include <vector>

#include "core/solution/solution.h"

namespace scoopwell {

struct StrokeDots {
  // From the stroke's first position to its last, 2 to 3 units apart but for the last.
  std::vector<Vec2> points;
  // This many of them lie on the part that has been dug.
  int dug = 0;
};

// `fromIndex` is the first position still to dig, and must be one of the stroke's.
StrokeDots LayOutDots(std::span<const DragPos> dragList, int fromIndex);

}  // namespace scoopwell
