#include "editor/uploads/screenshot.h"

#include <algorithm>

#include "editor/uploads/texture_scale.h"
#include "platform/base/log.h"

namespace scoopwell {

CaptureArea ScreenshotArea(int screenWidth, int screenHeight) {
  // Both even: the height of the screen, and the width of a 9:16 picture of that height.
  int height = 2 * (screenHeight / 2);
  int width = 2 * static_cast<int>(height * 9.0 / 32);
  height = std::min(height, screenHeight);
  width = std::min(width, screenWidth);
  return {(screenWidth - width) / 2, 0, width, height};
}

std::string EncodeScreenshot(const Bitmap& frame) {
  if (frame.empty()) return {};
  const CaptureArea area = ScreenshotArea(frame.width(), frame.height());
  Log("take screenshot:({}, {}, {}, {})", area.x, area.y, area.width, area.height);
  Bitmap taken(area.width, area.height);
  // The bitmap's rows run from the top, the area's from the bottom.
  const int top = frame.height() - area.y - area.height;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) taken.at(x, y) = frame.at(area.x + x, top + y);
  }
  return TextureScale::Bilinear(taken, kScreenshotWidth, kScreenshotHeight)
      .EncodeJpeg(kScreenshotQuality);
}

}  // namespace scoopwell
