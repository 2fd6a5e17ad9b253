// The nets that hang from hoops and from some cups.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Cloth;
class Node;

// A round net of diamonds under `parent`, with a row of knots at each (radius, y) of `profile`. The
// first row is tied fast. `bend`, when given, moves every knot.
Cloth& AddNet(Node& parent, const std::vector<Vec2>& profile, Vec3 (*bend)(Vec3) = nullptr);

}  // namespace scoopwell
