// What the pointer hooks of a `Component` are told. Positions are pixels from the lower left.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;  // Since the last frame.
};

}  // namespace scoopwell
