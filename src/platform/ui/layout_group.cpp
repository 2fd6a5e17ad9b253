/*
 * `UpdateLayout` walks the tree depth first: a node's own text is fitted before its children are
 * visited, and its group is arranged after them, so inner groups have their final size when the
 * outer one places them. `Arrange` first computes cells with y downwards, then turns them into
 * positions in the node's rectangle, where y goes upwards.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <span>

#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

using Items = std::span<RectTransform* const>;
using Flow = Arrangement::Flow;

std::vector<RectTransform*> ItemsOf(const Node& node) {
  std::vector<RectTransform*> items;
  for (const Node* child : node.children()) {
    auto* rect = child->Get<RectTransform>();
    if (rect && child->active() && !child->Get<IgnoreLayout>()) items.push_back(rect);
  }
  return items;
}

// The room of each item, measured from the upper left corner of them all with y downwards.
std::vector<Rect> Cells(Items items, const Arrangement& arrangement) {
  Vec2 largest;
  for (const RectTransform* item : items) largest = glm::max(largest, item->size());

  const int columns = std::max(arrangement.columns, 1);
  const int along = arrangement.flow == Flow::Row ? 0 : 1;
  std::vector<Rect> cells;
  Vec2 corner;
  for (const RectTransform* item : items) {
    Vec2 size = largest;
    if (arrangement.flow == Flow::Grid) {
      const int index = static_cast<int>(cells.size());
      // With 3 columns, item 4 is in column 1 of row 1; cells of 50 × 40 and a spacing of 10 put
      // it at (60, 50). This replaces the running corner, so the advance below matters only to
      // rows and columns.
      corner = Vec2(index % columns, index / columns) * (largest + arrangement.spacing);
    } else {
      // Across the flow the cell keeps the largest size, which leaves smaller items room to be
      // aligned.
      size[along] = item->size()[along];
    }
    cells.push_back({corner, corner + size});
    corner[along] += size[along] + arrangement.spacing;
  }
  return cells;
}

}  // namespace

void LayoutGroup::Arrange() {
  const std::vector<RectTransform*> items = ItemsOf(node());
  const std::vector<Rect> cells = Cells(items, arrangement);
  Vec2 content;
  for (const Rect& cell : cells) content = glm::max(content, cell.max);

  RectTransform& frame = RectTransform::Of(node());
  if (arrangement.fitContent) {
    const int along = arrangement.flow == Flow::Row ? 0 : 1;
    Vec2 size = frame.size();
    size[along] = content[along] + 2 * arrangement.padding[along];
    frame.SetSize(size);
  }

  // Read after the resizing above, which changes the frame's size. It is negative when the content
  // is too large, and `align` then shares out the overflow.
  const Vec2 spare = frame.size() - 2.f * arrangement.padding - content;
  const Vec2 upperLeft =
      frame.rect().min + arrangement.padding + spare * arrangement.align + Vec2(0, content.y);
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform& item = *items[i];
    // The cell's lower edge is its `max.y` counted downwards, hence the minus sign.
    const Vec2 cellCorner = upperLeft + Vec2(cells[i].min.x, -cells[i].max.y);
    const Vec2 itemCorner = cellCorner + (cells[i].size() - item.size()) * arrangement.align;
    item.MovePivotTo(itemCorner + item.size() * item.pivot());
  }
}

void UpdateLayout(Node& root) {
  if (auto* rect = root.Get<RectTransform>()) rect->Refresh();
  if (auto* text = root.Get<Text>()) text->FitRectangle();
  for (int i = 0; i < root.childCount(); ++i) {
    if (root.child(i).active()) UpdateLayout(root.child(i));
  }
  if (auto* group = root.Get<LayoutGroup>(); group && group->enabled()) group->Arrange();
}

}  // namespace scoopwell
