#include "editor/menu/scroll_list.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {

Node& ScrollList::Add(Node& parent, const Placement& placement, float spacing) {
  Node& frame = AddBox(parent, "List", placement);
  frame.Add<RectMask>();
  frame.Add<TouchArea>(TouchArea::Drags::Yes);
  Node& list = AddBox(frame, "Rows", at::Top({placement.sizeDelta.x, 0}).WithPivot({0.5f, 1}));
  list.Add<LayoutGroup>(Arrangement{.spacing = spacing, .fitContent = true});
  auto& scroll = frame.Add<ScrollList>();
  scroll.frame_ = &RectTransform::Of(frame);
  scroll.list_ = &RectTransform::Of(list);
  return list;
}

float ScrollList::farthest() const {
  UpdateLayout(list_->node());
  return std::max(0.f, list_->size().y - frame_->size().y);
}

void ScrollList::OnDrag(const PointerEvent& event) {
  // Pixels count up from the bottom: a finger moving up takes the list with it.
  offset_ += event.delta.y / Canvas::scaleFactor();
  Apply();
}

// The rows may have been built anew, longer or shorter, since the last drag.
void ScrollList::OnLateFrame() { Apply(); }

void ScrollList::Apply() {
  offset_ = std::clamp(offset_, 0.f, farthest());
  list_->SetAnchoredY(offset_);
}

}  // namespace scoopwell
