/*
 * Paints typeset lines into a bitmap with their outline and shadow. Rasterise stamps the letters
 * into a layer of ink and one of colours, grows the ink into the outlined shape, and then lays
 * shadow, outline and letters over each other pixel by pixel. The returned area says where the
 * bitmap goes around the lines, in the units of the text.
 */
#include "platform/ui/text/text_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/fonts.h"

namespace scoopwell {
namespace {

constexpr float kLongestSide = 3800;
// Accents and tails reach beyond their line by up to this share of the size.
constexpr float kOverhang = 0.2f;

// A value for each pixel, the top row first.
template <typename T>
struct Layer {
  Layer(glm::ivec2 size, T value) : size(size), values(size.x * size.y, value) {}

  bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
  T& at(int x, int y) { return values[y * size.x + x]; }

  glm::ivec2 size;
  std::vector<T> values;
};

// `pen` is in pixels.
void Stamp(const fonts::GlyphMask& mask, Vec2 pen, Color color, Layer<float>& ink,
           Layer<Color>& colors) {
  const int firstColumn = RoundToInt(pen.x * fonts::kColumnsPerPixel) + mask.left;
  const int firstRow = RoundToInt(pen.y) - mask.top;
  for (int row = 0; row < mask.height; ++row) {
    for (int column = 0; column < mask.width; ++column) {
      const int coverage = mask.coverage[row * mask.width + column];
      const int x = (firstColumn + column) / fonts::kColumnsPerPixel;
      const int y = firstRow + row;
      if (!coverage || !ink.Has(x, y)) continue;
      // Each column is a quarter of a pixel, so four full ones add up to 1. Overlapping letters
      // can exceed that, and the readers cap it.
      ink.at(x, y) += coverage / (255.f * fonts::kColumnsPerPixel);
      colors.at(x, y) = color;
    }
  }
}

// The ink grown by `radius` all round. A pixel's coverage tells how far into it the ink reaches,
// which keeps the new edge as smooth as the old.
Layer<float> Grow(Layer<float>& ink, float radius) {
  Layer<float> grown = ink;
  if (radius <= 0) return grown;
  const int reach = static_cast<int>(std::ceil(radius));
  // What is left of the radius at each offset from the middle, negative beyond it.
  Layer<float> spare(glm::ivec2(2 * reach + 1), 0);
  for (int y = 0; y < spare.size.y; ++y) {
    for (int x = 0; x < spare.size.x; ++x)
      spare.at(x, y) = radius - std::hypot(x - reach, y - reach);
  }
  // Staying `reach` away from the sides keeps the writes below inside the layer without a check.
  // Rasterise's margin is wider than that.
  for (int y = reach; y < ink.size.y - reach; ++y) {
    for (int x = reach; x < ink.size.x - reach; ++x) {
      const float coverage = std::min(ink.at(x, y), 1.f);
      if (coverage <= 0) continue;
      for (int row = 0; row < spare.size.y; ++row) {
        float* to = &grown.at(x - reach, y - reach + row);
        const float* from = &spare.at(0, row);
        // With a radius of 1.5, a full pixel gives -0.5 + 1 = 0.5 to the one two steps away, a
        // half covered edge.
        for (int i = 0; i < spare.size.x; ++i) to[i] = std::max(to[i], from[i] + coverage);
      }
    }
  }
  return grown;
}

Color Over(Color below, Color above, float coverage) {
  const float weight = above.a * std::min(coverage, 1.f);
  // Also keeps the division below from meeting an alpha of 0.
  if (weight <= 0) return below;
  // Half coverage of an opaque colour over an alpha of 0.5 gives 0.75, with two thirds of the
  // colour from above.
  const float alpha = weight + below.a * (1 - weight);
  return Mix(below, above, weight / alpha).WithAlpha(alpha);
}

}  // namespace

TextRaster Rasterise(const Typeset& typeset, const TextStyle& style, Color color, float density) {
  // Long texts are painted coarser: 1000 units at density 4 would take 4000 pixels, so the density
  // drops to 3.8. The 1 guards against dividing by an empty size.
  density = std::min(density, kLongestSide / std::max({typeset.size.x, typeset.size.y, 1.f}));
  const Vec2 border = style.size * kOverhang + style.outlineWidth + glm::abs(style.shadowOffset);
  // Room for overhang, outline and shadow on every side, in whole pixels, with one more to stay
  // clear at the edge.
  const Vec2 margin = glm::ceil(border * density) + 1.f;
  const glm::ivec2 size = glm::ceil(typeset.size * density) + 2.f * margin;

  Layer<float> ink(size, 0);
  Layer<Color> colors(size, color);
  for (const auto& [letter, pen, letterSize] : typeset.letters) {
    if (letter.code == kSymbol) continue;
    Stamp(fonts::Mask(letter.code, letterSize * density, letter.bold), margin + pen * density,
          letter.color.value_or(color), ink, colors);
  }

  const bool outlined = style.outlineWidth > 0;
  // The shadow is cast by this grown shape, so it includes the outline. Without an outline it is a
  // plain copy of the ink.
  Layer<float> shape = Grow(ink, style.outlineWidth * density);
  // Rows count downwards, so the offset's y is turned round.
  const glm::ivec2 drop = glm::round(style.shadowOffset * Vec2(1, -1) * density);
  // Clear pixels take the colour of the edge, or smoothing would mix a fringe into it.
  const Color clear = (outlined ? style.outlineColor : color).WithAlpha(0);
  Bitmap bitmap(size.x, size.y, clear);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float shade = shape.Has(x - drop.x, y - drop.y) ? shape.at(x - drop.x, y - drop.y) : 0;
      if (shade <= 0 && shape.at(x, y) <= 0) continue;
      Color pixel = Over(clear, style.shadowColor, shade);
      if (outlined) pixel = Over(pixel, style.outlineColor, shape.at(x, y));
      bitmap.at(x, y) = Pixel::From(Over(pixel, colors.at(x, y), ink.at(x, y)));
    }
  }
  // Divided by the density actually used, so a text painted coarser still covers the same room.
  const Vec2 upperLeft = Vec2(-margin.x, margin.y) / density;
  const Vec2 extent = Vec2(size) / density;
  return {std::move(bitmap), {upperLeft - Vec2(0, extent.y), upperLeft + Vec2(extent.x, 0)}};
}

}  // namespace scoopwell
