// A closed curve through points that may move in every frame, shown filled, like a drop of jelly.
// It lies flat in its node's x-y plane and only looks rounded. It needs a `MeshRenderer` beside it.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class SoftOutline : public Component {
 public:
  // A point of the curve, with the Bezier handles before and after it as offsets from it.
  struct Knot {
    Vec2 position;
    Vec2 leftTangent;
    Vec2 rightTangent;
  };

  // The knots run counter-clockwise, and the whole curve must be in sight of their middle.
  explicit SoftOutline(int knotCount);

  // False, and nothing changes, for a knot that lies on a neighbour or is not finite.
  bool SetKnot(int index, const Knot& knot);
  std::vector<Vec2> Curve() const;
  // Shows the knots as they are now.
  void Redraw();

 private:
  std::vector<Knot> knots_;
};

}  // namespace scoopwell
