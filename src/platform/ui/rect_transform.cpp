/*
 * Works out a rectangle's size and local position from its anchors, and the anchors' view of it
 * back from where the node stands. The setters end in SetPlacement, which stores the placement,
 * notes where it put the node and refreshes the rectangles below when its own has changed.
 * placement() compares the node with that note to take in moves made by other means.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Goes no deeper than the first rectangle on each branch, whose own Refresh goes on if it changes.
// Nodes without one are looked through, as ParentRect does on the way up.
void RefreshChildren(const Node& node) {
  for (int i = 0; i < node.childCount(); ++i) {
    if (auto* rect = node.child(i).Get<RectTransform>()) {
      rect->Refresh();
    } else {
      RefreshChildren(node.child(i));
    }
  }
}

}  // namespace

// The anchor point slides along with the pivot, so only sizeDelta needs making up for: with 100,
// going from pivot 0.5 to 0 moves the position by -50.
Placement Placement::WithPivot(Vec2 newPivot) const {
  return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
}

Placement Placement::Moved(Vec2 by) const {
  return {anchorMin, anchorMax, pivot, position + by, sizeDelta};
}

RectTransform& RectTransform::Of(Node& node) {
  if (auto* existing = node.Get<RectTransform>()) return *existing;
  auto& added = node.Add<RectTransform>();
  added.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
  return added;
}

Rect RectTransform::ParentRect() const {
  const Node* parent = node().parent();
  const RectTransform* above = parent ? parent->GetInParents<RectTransform>() : nullptr;
  return above ? above->rect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size() * glm::mix(anchorMin(), anchorMax(), pivot());
}

Placement RectTransform::placement() const {
  const Vec2 standsAt = XY(node().localPosition());
  if (standsAt == placedAt_) return placement_;
  // The anchor point may be about to change with the parent's size, so it is only asked for anew
  // under a new parent.
  if (node().parent() == placedUnder_) return placement_.Moved(standsAt - placedAt_);
  // Leaves standsAt - nudge_ - AnchorPoint() as the position, the reverse of what SetPlacement
  // adds up.
  return placement_.Moved(standsAt - nudge_ - AnchorPoint() - placement_.position);
}

void RectTransform::SetPlacement(const Placement& placement) {
  if (!IsFinite(placement.position) || !IsFinite(placement.sizeDelta)) return;
  const Rect before = rect();
  // Stored first, because the anchors, the pivot and AnchorPoint() below are read from it. In a
  // parent 400 wide, anchors at 0 and 1 with a sizeDelta of -20 give a width of 380.
  placement_ = placement;
  size_ = ParentRect().size() * (anchorMax() - anchorMin()) + placement.sizeDelta;
  placedAt_ = AnchorPoint() + placement.position + nudge_;
  placedUnder_ = node().parent();
  node().SetLocalPosition({placedAt_, node().localPosition().z});
  // A mere move carries the children along, so they are refreshed only for a new size or pivot.
  if (rect() != before) RefreshChildren(node());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement({min, max, pivot(), anchoredPosition(), placement_.sizeDelta});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  SetPlacement({anchorMin(), anchorMax(), pivot(), position, placement_.sizeDelta});
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 betweenAnchors = ParentRect().size() * (anchorMax() - anchorMin());
  SetPlacement({anchorMin(), anchorMax(), pivot(), anchoredPosition(), size - betweenAnchors});
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - placement_.sizeDelta * pivot();
}

Vec2 RectTransform::offsetMax() const { return offsetMin() + placement_.sizeDelta; }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetPlacement({anchorMin(), anchorMax(), pivot(), glm::mix(min, max, pivot()), max - min});
}

void RectTransform::SetNudge(Vec2 nudge) {
  // Read before the nudge changes, since placement() may subtract the old one.
  const Placement current = placement();
  nudge_ = nudge;
  SetPlacement(current);
}

void RectTransform::MovePivotTo(Vec2 localPosition) {
  SetAnchoredPosition(localPosition - AnchorPoint());
}

Rect RectTransform::ScreenBounds() const {
  const auto [min, max] = rect();
  const Vec2 first = XY(node().ToWorld({min, 0}));
  Rect bounds{first, first};
  // A turned rectangle can have its extremes at any corner, so all four count.
  for (const Vec2& corner : {Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const Vec2 onScreen = XY(node().ToWorld({corner, 0}));
    bounds = {glm::min(bounds.min, onScreen), glm::max(bounds.max, onScreen)};
  }
  return bounds;
}

bool RectTransform::Contains(Vec2 screenPosition, Vec2 minimumSize) const {
  // Scaled to nothing, the whole screen would map onto the pivot.
  const Vec3 scale = node().worldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return Rect::Around(rect().center(), glm::max(size_, minimumSize))
      .Contains(XY(node().ToLocal({screenPosition, 0})));
}

}  // namespace scoopwell
