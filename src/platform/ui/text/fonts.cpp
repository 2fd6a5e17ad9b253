/*
 * Finds a font for each character, measures its advance and renders its coverage masks. GlyphOf
 * remembers the font and the advance of each character, and Has, Advance and Mask all start from
 * it. Masks are four times as fine across as down and are kept by character, size and boldness.
 * Everything is held in function statics without a lock, so calls must not overlap.
 */
#include "platform/ui/text/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/package.h"

namespace scoopwell::fonts {
namespace {

// Advances are measured once, at a size that makes their rounding negligible.
constexpr int kMeasuringSize = 1000;
// At this resolution a point is a pixel.
constexpr int kDotsPerInch = 72;
constexpr int kLargestSize = 512;
constexpr std::size_t kMostMasks = 1500;
// Weights are what is added to the width of the strokes, as a share of the font size.
constexpr float kBoldWeight = 0.04f;

class Font {
 public:
  Font(const char* file, float weight) : weight(weight), file_(file) {}

  // Null when it can't be opened.
  TTF_Font* Open() {
    // Tried once only: a font that failed stays null and is logged a single time.
    if (std::exchange(tried_, true)) return font_.get();
    const std::optional<std::string> path = package::Find(file_);
    // Opened at size 1 just to have it; Sized sets the real size before anything is measured or
    // rendered.
    if (path && (TTF_WasInit() || TTF_Init() == 0)) font_.reset(TTF_OpenFont(path->c_str(), 1));
    if (font_) {
      TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    } else {
      LogError("Could not open the font {}", file_);
    }
    return font_.get();
  }

  // `columns` is the size in the columns of a mask.
  TTF_Font* Sized(int columns) {
    if (std::exchange(columns_, columns) != columns) {
      // Only the vertical resolution is divided, to 18. A size of 20 pixels is asked for as 80
      // columns and comes out 80 columns wide to 20 rows high.
      TTF_SetFontSizeDPI(font_.get(), columns, kDotsPerInch, kDotsPerInch / kColumnsPerPixel);
    }
    return font_.get();
  }

  const float weight;

 private:
  const char* file_;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
  bool tried_ = false;
  int columns_ = 0;
};

struct Glyph {
  Font* font = nullptr;
  float advance = 0;
};

Glyph Measure(char32_t character) {
  // The weights make three typefaces look like one.
  static Font fonts[] = {{"fonts/Quicksand-Bold.ttf", 0.015f},
                         {"fonts/Comfortaa-Bold.ttf", 0.03f},
                         {"fonts/wqy-microhei.ttc", 0.03f}};
  for (Font& font : fonts) {
    if (!font.Open() || !TTF_GlyphIsProvided32(font.Open(), character)) continue;
    int advance = 0;
    TTF_GlyphMetrics32(font.Sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // An advance of 600 at the measuring size becomes 0.6 of the font size.
    return {&font, static_cast<float>(advance) / kMeasuringSize};
  }
  return {};
}

const Glyph& GlyphOf(char32_t character) {
  static std::unordered_map<char32_t, Glyph> glyphs;
  const auto [place, isNew] = glyphs.try_emplace(character);
  // A character that no font has is remembered too, with a null font, so the fonts are not
  // searched again. References into the map stay valid as it grows.
  if (isNew) place->second = Measure(character);
  return place->second;
}

GlyphMask Render(TTF_Font* font, char32_t character, int thickening) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  GlyphMask mask{std::min(minX, 0), std::max(maxY, TTF_FontAscent(font)), surface->w + thickening,
                 surface->h};
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and a pixel has four.
    const auto* from = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
    std::uint8_t* to = &mask.coverage[y * mask.width];
    for (int x = 0; x < surface->w; ++x) {
      const std::uint8_t alpha = from[x] >> 24;
      // Spreads each column to the right, which widens the strokes but not their height. Taking
      // the larger value keeps overlaps from adding up, and the mask was made wider by
      // `thickening` to hold the last column's spread.
      for (int i = 0; alpha && i <= thickening; ++i) to[x + i] = std::max(to[x + i], alpha);
    }
  }
  return mask;
}

}  // namespace

bool Has(char32_t character) { return GlyphOf(character).font; }

float Advance(char32_t character, bool bold) {
  const Glyph& glyph = GlyphOf(character);
  // Bold strokes are wider by this much, so the pen moves on by as much more.
  return glyph.advance + (bold && glyph.font ? kBoldWeight : 0);
}

const GlyphMask& Mask(char32_t character, float sizeInPixels, bool bold) {
  static std::map<std::tuple<char32_t, int, bool>, GlyphMask> masks;
  // Emptied before the lookup, never after it, so that the mask returned below survives. Masks
  // handed out earlier don't.
  if (masks.size() > kMostMasks) masks.clear();

  // Rounding to whole columns lets close sizes share a mask: 20 and 20.1 pixels both give 80. The
  // limits are 1 and 512 pixels.
  const int columns = std::clamp(RoundToInt(sizeInPixels * kColumnsPerPixel), kColumnsPerPixel,
                                 kLargestSize * kColumnsPerPixel);
  const auto [place, isNew] = masks.try_emplace({character, columns, bold});
  if (Font* font = GlyphOf(character).font; isNew && font) {
    const float weight = font->weight + (bold ? kBoldWeight : 0);
    // A weight of 0.055 at 80 columns is 4.4, so 4 columns or one pixel.
    place->second = Render(font->Sized(columns), character, RoundToInt(weight * columns));
  }
  return place->second;
}

}  // namespace scoopwell::fonts
