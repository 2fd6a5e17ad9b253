// The root of a tree of rectangles that is drawn over the world, parents first.
//
// A canvas covers the screen. It is at least `kMinimumSize` units large and exactly that in one
// direction, so a phone is 375 wide and a tablet 667 high. Its node is scaled to pixels: the world
// position of anything on it is its place on the screen.
#pragma once

#include "platform/base/math.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Canvas : public Component, public Roster<Canvas> {
 public:
  static constexpr Vec2 kMinimumSize{375, 667};

  // Pixels to a canvas unit.
  static float scaleFactor();

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  void OnCreate() override { FitToScreen(); }
  void FitToScreen();

  // A higher one is drawn later and touched first.
  const int sortOrder;
};

// Fades or locks its node and everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  // Off, or at alpha 0, touches pass through.
  bool blocksTouches = true;
};

// Nothing of its node or below is drawn or touched outside the node's rectangle.
class RectMask : public Component {};

}  // namespace scoopwell
