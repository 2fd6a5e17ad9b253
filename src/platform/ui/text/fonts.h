// The game's one typeface, made of the packaged fonts: each character comes from the first that
// has it. They are opened when first needed and stay for the process. Needs no graphics context.
#pragma once

#include <cstdint>
#include <vector>

namespace scoopwell::fonts {

// As shares of the font size: from line to line, and from a line's top to its baseline.
inline constexpr float kLineHeight = 1.22f;
inline constexpr float kAscent = 0.96f;

// A mask has this many columns to a pixel, so that glyphs can stand between pixels.
inline constexpr int kColumnsPerPixel = 4;

struct GlyphMask {
  // Of the upper left corner from the pen: columns to the right, and rows above the baseline.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

bool Has(char32_t character);
// How far the pen moves, as a share of the font size. 0 for a character that no font has.
float Advance(char32_t character, bool bold);
// Valid until the next call.
const GlyphMask& Mask(char32_t character, float sizeInPixels, bool bold);

}  // namespace scoopwell::fonts
