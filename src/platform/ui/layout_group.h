// Arranges the active children of its node in a row, a column or a grid, each at its own size.
//
// Layout is lazy: it happens when the canvas is drawn or touched. Code that needs the outcome
// sooner calls `UpdateLayout`.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

struct Arrangement {
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Column;
  float spacing = 0;
  // At the left and right, and at the top and bottom.
  Vec2 padding;
  // Where the children go in spare room: (0, 1) is the upper left.
  Vec2 align{0.5f};
  // Of a grid, whose cells are as large as its largest child.
  int columns = 1;
  // The node takes the size of its children: a row's width, a column's or a grid's height.
  bool fitContent = false;
};

class LayoutGroup : public Component {
 public:
  explicit LayoutGroup(const Arrangement& arrangement) : arrangement(arrangement) {}

  void Arrange();

  Arrangement arrangement;
};

// The node keeps its own placement inside a layout group: a background or a badge.
class IgnoreLayout : public Component {};

// Fits the texts and arranges the groups of the active nodes from `root` down.
void UpdateLayout(Node& root);

}  // namespace scoopwell
