/*
 * Keeps a value in its range and moves the fill and handle to match. Touches, range changes and
 * callers all go through `SetValue`.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {

void Slider::SetValue(float value) {
  // Clamped after rounding, so the range has the last word: 2.6 with a maximum of 2.6 rounds to 3
  // and comes back to 2.6.
  value = std::clamp(wholeNumbers ? RoundToInt(value) : value, min_, max_);
  // An empty range would divide by zero.
  const float share = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
  if (fill) fill->SetAnchors(fill->anchorMin(), {share, fill->anchorMax().y});
  if (handle) handle->SetAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
  if (std::exchange(value_, value) != value) changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::Follow(const PointerEvent& event) {
  const Rect track = RectTransform::Of(node()).rect();
  if (!IsUsable() || track.size().x <= 0) return;
  const float x = node().ToLocal({event.position, 0}).x;
  SetValue(glm::mix(min_, max_, (x - track.min.x) / track.size().x));
}

}  // namespace scoopwell
