// How a text is set. Lengths are in the units of whatever shows it.
#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 18;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Off, lines end only at a line break.
  bool wrap = true;
  // A text that doesn't fit shrinks, down to this share of its size.
  float smallestShare = 0.45f;
  // Obeys <b>, <color=#RRGGBB> and <size=N>. Other tags stay text.
  bool richText = true;

  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // The shadow has the outline's shape.
  Vec2 shadowOffset;
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace scoopwell
