// Breaks letters into lines and places them, whatever the resolution they are drawn at.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/text/rich_text.h"
#include "platform/ui/text/text_style.h"

namespace scoopwell {

// Stands for a picture inside a text. It is a square as large as the letters.
inline constexpr char32_t kSymbol = 0xFFFC;

struct PlacedLetter {
  Letter letter;
  // On the baseline, from the upper left corner of the lines, y downwards.
  Vec2 pen;
  float size = 0;
};

struct Typeset {
  // Only those that leave ink.
  std::vector<PlacedLetter> letters;
  Vec2 size;
  int lineCount = 0;
  // A word was too long for a line.
  bool brokeWord = false;
};

// Blanks and line breaks, which need no glyph.
bool IsInvisible(char32_t character);

// At that share of the style's size.
Typeset SetLines(std::span<const Letter> letters, const TextStyle& style, float width,
                 float share = 1);
// As large as the style allows and the box holds.
Typeset SetToFit(std::span<const Letter> letters, const TextStyle& style, Vec2 box);

}  // namespace scoopwell
