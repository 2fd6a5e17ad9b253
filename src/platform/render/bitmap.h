// Pixels in memory: RGBA bytes, alpha not multiplied in, the top row first as in a picture file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Channels outside 0..1 are clamped.
  static Pixel From(Color color);
  Color color() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  // Asks `colorAt` for the centre of every pixel, in texture coordinates: 0..1 from the lower left.
  static Bitmap Paint(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);
  // From the bytes of a PNG or JPEG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Draws an SVG text as large as fits into that size, and no larger.
  static std::optional<Bitmap> Rasterise(std::string_view svg, int width, int height);

  // The bytes of a file; none for an empty bitmap.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;
  bool SavePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return Vec2(width_, height_); }
  bool empty() const { return pixels_.empty(); }
  // Keeps the top left part of at most that size, in the same memory.
  void Crop(glm::ivec2 size);

  // `y` counts down from the top.
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace scoopwell
