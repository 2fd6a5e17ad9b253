// Where a widget goes in its parent, in canvas units. The screen is 375 to about 500 wide and 667
// to about 830 high, so a layout hangs its parts on the edges and the centre.
//
// A margin is the gap between the named edges of parent and widget. The pivot is the widget's
// centre; one that grows away from an edge says so with `WithPivot`.
#pragma once

#include "platform/ui/rect_transform.h"

namespace scoopwell::at {

// `anchor` is both a point of the parent and the widget's point that lies `offset` from it.
inline Placement Anchor(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
  return Placement{anchor, anchor, anchor, offset, size}.WithPivot(Vec2(0.5f));
}

inline Placement Center(Vec2 size, Vec2 offset = {}) { return Anchor(Vec2(0.5f), size, offset); }
// For a child of a row, a column or a grid.
inline Placement Size(float width, float height) { return Center({width, height}); }

inline Placement Top(Vec2 size, float margin = 0) { return Anchor({0.5f, 1}, size, {0, -margin}); }
inline Placement Bottom(Vec2 size, float margin = 0) {
  return Anchor({0.5f, 0}, size, {0, margin});
}
inline Placement Left(Vec2 size, float margin = 0) { return Anchor({0, 0.5f}, size, {margin, 0}); }
inline Placement Right(Vec2 size, float margin = 0) {
  return Anchor({1, 0.5f}, size, {-margin, 0});
}

inline Placement Corner(Vec2 corner, Vec2 size, Vec2 margin) {
  return Anchor(corner, size, margin * (1.f - 2.f * corner));
}
inline Placement TopLeft(Vec2 size, Vec2 margin = {}) { return Corner({0, 1}, size, margin); }
inline Placement TopRight(Vec2 size, Vec2 margin = {}) { return Corner({1, 1}, size, margin); }
inline Placement BottomLeft(Vec2 size, Vec2 margin = {}) { return Corner({0, 0}, size, margin); }
inline Placement BottomRight(Vec2 size, Vec2 margin = {}) { return Corner({1, 0}, size, margin); }

// Stretches with the parent.
inline Placement Fill(float left, float top, float right, float bottom) {
  return {.anchorMin = Vec2(0),
          .anchorMax = Vec2(1),
          .position = Vec2(left - right, bottom - top) / 2.f,
          .sizeDelta = -Vec2(left + right, top + bottom)};
}
inline Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// As wide as the parent, less `margin.x` on either side.
inline Placement TopBar(float height, Vec2 margin = {}) {
  return {{0, 1}, {1, 1}, Vec2(0.5f), {0, -margin.y - height / 2}, {-2 * margin.x, height}};
}
inline Placement BottomBar(float height, Vec2 margin = {}) {
  return {{0, 0}, {1, 0}, Vec2(0.5f), {0, margin.y + height / 2}, {-2 * margin.x, height}};
}

}  // namespace scoopwell::at
