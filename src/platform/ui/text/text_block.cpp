/*
 * Keeps the results of typesetting and painting a text. Each memo holds one result with the style,
 * box and other values it was made for, and makes it anew when those differ. The text and the
 * symbol are not part of these keys, so changing either has to go through Forget.
 */
#include "platform/ui/text/text_block.h"

#include <fmt/core.h>

#include "platform/base/package.h"
#include "platform/ui/text/fonts.h"
#include "platform/ui/text/text_raster.h"
#include "platform/ui/text/utf8.h"

namespace scoopwell {

void TextBlock::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Forget();
  for (const char32_t character : DecodeUtf8(text_)) {
    // Invisible characters need no glyph, so they are not reported.
    if (IsInvisible(character) || fonts::Has(character)) continue;
    package::ReportMissing("glyph", fmt::format("U+{:04X}", static_cast<unsigned>(character)));
  }
}

void TextBlock::SetSymbol(char character, Picture picture) {
  symbolCharacter_ = character;
  symbol_ = picture;
  Forget();
}

void TextBlock::Forget() {
  preferred_.key.reset();
  fitted_.key.reset();
  painted_.key.reset();
}

std::vector<Letter> TextBlock::Letters(const TextStyle& style) const {
  std::vector<Letter> letters = ReadLetters(text_, style.richText);
  for (Letter& letter : letters) {
    // Swapped after the tags are read, so the symbol's character still works inside a tag.
    if (symbol_ && letter.code == symbolCharacter_) letter.code = kSymbol;
  }
  return letters;
}

Vec2 TextBlock::PreferredSize(const TextStyle& style, float width) {
  return preferred_.Get({style, width},
                        [&] { return SetLines(Letters(style), style, width).size; });
}

const Typeset& TextBlock::Fit(const TextStyle& style, Vec2 box) {
  return fitted_.Get({style, box}, [&] { return SetToFit(Letters(style), style, box); });
}

const TextBlock::Painted& TextBlock::Paint(const TextStyle& style, Vec2 box, Color color,
                                           float density, Texture::Use use) {
  return painted_.Get({style, box, color, density}, [&] {
    // Fit has its own memo, so a new colour or density repaints the same lines without setting
    // them again.
    TextRaster raster = Rasterise(Fit(style, box), style, color, density);
    return Painted{Texture::From(std::move(raster.bitmap), use), raster.area};
  });
}

Vec2 AlignLines(Vec2 size, const Rect& box, const TextStyle& style) {
  const Vec2 spare = box.size() - size;
  // A factor of 0 leaves the spare room on the far side, 1 halves it and 2 puts it all in front:
  // of 30 spare, 0, 15 or 30.
  return {box.min.x + spare.x * static_cast<int>(style.align) / 2,
          box.max.y - spare.y * static_cast<int>(style.verticalAlign) / 2};
}

}  // namespace scoopwell
