/*
 * Resizes a bitmap by going over the destination pixels and mapping each back to a place in the
 * source. Both public calls share one routine and differ in a flag: blend four neighbours, or copy
 * a single pixel. Rows are computed independently of each other, which is what lets them be split
 * into slices.
 */
#include "editor/uploads/texture_scale.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace scoopwell::TextureScale {
namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba Read(const Pixel& pixel) {
  return {float(pixel.r), float(pixel.g), float(pixel.b), float(pixel.a)};
}

Rgba Lerp(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Rounds to the nearest whole number, so 127.6 becomes 128 where a plain cast would give 127.
std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Each slice reads the shared source and writes only its own rows.
Bitmap Scale(const Bitmap& source, int newWidth, int newHeight, bool bilinear) {
  Bitmap result(newWidth, newHeight);
  if (source.empty() || newWidth <= 0 || newHeight <= 0) return result;
  const int w = source.width();
  const int h = source.height();
  // Blending spans the gaps between source pixels, one fewer than the pixels. From 5 columns to 8
  // the ratio is 0.5, so x = 7 lands at 3.5, halfway between columns 3 and 4.
  const float ratioX = bilinear ? float(w - 1) / newWidth : float(w) / newWidth;
  const float ratioY = bilinear ? float(h - 1) / newHeight : float(h) / newHeight;
  const auto run = [&](int start, int end) {
    for (int y = start; y < end; ++y) {
      for (int x = 0; x < newWidth; ++x) {
        Pixel& out = result.at(x, y);
        if (!bilinear) {
          out = source.at(std::min(w - 1, int(ratioX * x)), std::min(h - 1, int(ratioY * y)));
          continue;
        }
        const int yFloor = int(std::floor(y * ratioY));
        const int xFloor = int(std::floor(x * ratioX));
        const int x2 = std::min(w - 1, xFloor + 1);
        const int y2 = std::min(h - 1, yFloor + 1);
        const float xLerp = x * ratioX - xFloor;
        const float yLerp = y * ratioY - yFloor;
        const Rgba top = Lerp(Read(source.at(xFloor, yFloor)), Read(source.at(x2, yFloor)), xLerp);
        const Rgba low = Lerp(Read(source.at(xFloor, y2)), Read(source.at(x2, y2)), xLerp);
        const Rgba blend = Lerp(top, low, yLerp);
        out = {Byte(blend.r), Byte(blend.g), Byte(blend.b), Byte(blend.a)};
      }
    }
  };
  const int slices = SliceCount(newHeight, std::thread::hardware_concurrency());
  // Rounded down, with the remainder left to the last slice: 660 rows in 8 slices give 82 each,
  // and the last runs from 574 to 660, 86 rows.
  const int slice = newHeight / slices;
  std::vector<std::jthread> workers;
  for (int i = 0; i + 1 < slices; ++i) workers.emplace_back(run, slice * i, slice * (i + 1));
  run(slice * (slices - 1), newHeight);
  return result;
}

}  // namespace

// The core count can be 0 where the system does not tell it; that still gives one slice. Three
// rows on 8 cores give 3, so no slice is empty.
int SliceCount(int newHeight, unsigned cores) {
  return std::max(1, std::min(static_cast<int>(cores), newHeight));
}

Bitmap Bilinear(const Bitmap& source, int newWidth, int newHeight) {
  return Scale(source, newWidth, newHeight, true);
}

Bitmap Point(const Bitmap& source, int newWidth, int newHeight) {
  return Scale(source, newWidth, newHeight, false);
}

}  // namespace scoopwell::TextureScale
