/*
 * Works out the canvas's scale from the screen's size and fits the root node to it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/base/device.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {

float Canvas::scaleFactor() {
  // The smaller ratio wins: 750 by 1500 pixels gives 2 and about 2.25, hence 2.
  const Vec2 ratio = glm::max(Device::Get().screenSize, Vec2(1)) / kMinimumSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  const Vec2 screen = Device::Get().screenSize;
  node().SetScale(scaleFactor());
  RectTransform::Of(node()).SetPlacement(
      {.position = screen / 2.f, .sizeDelta = screen / scaleFactor()});
}

}  // namespace scoopwell
