// The rectangle of a node on a canvas, in canvas units with y upwards. It keeps the node's local
// position at its pivot; moving the node by other means moves the rectangle along.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

struct Placement {
  // Where the lower left and upper right anchors stand, as shares of the parent's rectangle.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The point that the node turns and scales about, as a share of its own rectangle.
  Vec2 pivot{0.5f};
  // Of the pivot, from the same share of the way between the anchors.
  Vec2 position;
  // How much larger than the space between the anchors: the size itself when they are together.
  Vec2 sizeDelta;

  // The same rectangle about another pivot, which is also the point that stays when it grows.
  Placement WithPivot(Vec2 newPivot) const;
  Placement Moved(Vec2 by) const;
};

class RectTransform : public Component {
 public:
  // The node's rectangle. A node without one gets one that fills its parent.
  static RectTransform& Of(Node& node);

  Placement placement() const;
  void SetPlacement(const Placement& placement);

  Vec2 anchorMin() const { return placement_.anchorMin; }
  Vec2 anchorMax() const { return placement_.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return placement_.pivot; }

  Vec2 anchoredPosition() const { return placement().position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  // From the lower left anchor to the lower left corner, and likewise for the upper right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // A passing displacement, for animations, that neither the placement nor a layout group sees.
  void SetNudge(Vec2 nudge);

  // In the node's own space.
  Rect rect() const { return {-pivot() * size_, (1.f - pivot()) * size_}; }
  // The upright box around it, in pixels.
  Rect ScreenBounds() const;
  // Whether it, grown to at least `minimumSize`, holds that pixel.
  bool Contains(Vec2 screenPosition, Vec2 minimumSize = {}) const;

  // Puts the pivot at that point of the parent's space.
  void MovePivotTo(Vec2 localPosition);
  // Catches up with a new parent.
  void Refresh() { SetPlacement(placement()); }

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Placement placement_;
  Vec2 size_;
  Vec2 nudge_;
  // As last placed: how a move of the node by other means is noticed.
  Vec2 placedAt_;
  const Node* placedUnder_ = nullptr;
};

}  // namespace scoopwell
