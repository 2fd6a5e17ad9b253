// The level's picture for the server: the middle of the screen at 9:16 from its bottom edge,
// scaled to 372 x 660 and encoded as a JPEG.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/bitmap.h"

namespace scoopwell {

inline constexpr int kScreenshotWidth = 372;
inline constexpr int kScreenshotHeight = 660;
inline constexpr int kScreenshotQuality = 99;

// In pixels of the screen, from its lower left: x, y, width, height.
struct CaptureArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
CaptureArea ScreenshotArea(int screenWidth, int screenHeight);

// Empty when the frame has no pixels.
std::string EncodeScreenshot(const Bitmap& frame);

}  // namespace scoopwell
