/*
 * Draws a text as one painted texture, with a picture laid over it for each symbol. The lines,
 * sizes and pixels come from the TextBlock, which keeps them between calls; this class adds the
 * node's rectangle, the style and the tint.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/ui/brush.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/text/utf8.h"

namespace scoopwell {
namespace {

// From the pen, as shares of the font size: level with the digits.
constexpr Vec2 kSymbolCenter{0.52f, 0.35f};

}  // namespace

Text::Text() : block_(std::make_unique<TextBlock>()) {}
// Defined here, where TextBlock is complete, as the unique_ptr needs it to delete the block.
Text::~Text() = default;

const std::string& Text::text() const { return block_->text(); }

void Text::SetText(std::string text) { block_->SetText(std::move(text)); }

std::string Text::PlainText() const {
  std::u32string plain;
  // Symbols are not swapped in here, so a character shown as a picture comes out as itself.
  for (const Letter& letter : ReadLetters(text(), style.richText)) plain += letter.code;
  return EncodeUtf8(plain);
}

void Text::SetSymbol(char character, std::string_view picture) {
  block_->SetSymbol(character, Picture(picture));
}

Vec2 Text::PreferredSize(float width) const { return block_->PreferredSize(style, width); }

void Text::FitRectangle() {
  if (fit == Fit::None) return;
  Vec2 size = rectTransform().size();
  if (fit == Fit::Width) {
    size.x = PreferredSize(std::numeric_limits<float>::max()).x;
  } else {
    // The height follows from the present width, which stays.
    size.y = PreferredSize(size.x).y;
  }
  rectTransform().SetSize(size);
}

void Text::Draw(const Brush& brush) {
  const Rect box = rectTransform().rect();
  // This reference outlasts the call to Paint, which asks Fit for the same style and box and so
  // leaves the kept lines alone.
  const Typeset& typeset = block_->Fit(style, box.size());
  if (typeset.letters.empty()) return;
  Vec2 corner = AlignLines(typeset.size, box, style);
  corner += brush.ToPixelGrid(corner);

  // Alpha is left to the tint, so that a fade needs no new pixels.
  const Color tint = kWhite.WithAlpha(color.a);
  const auto& [texture, area] =
      block_->Paint(style, box.size(), color.WithAlpha(1), brush.density(), Texture::Use::Screen);
  brush.Rectangle(texture, {corner + area.min, corner + area.max}, tint);

  for (const auto& [letter, pen, size] : typeset.letters) {
    if (letter.code != kSymbol) continue;
    // Pens count downwards from the corner while the rectangle's y goes up, hence the -1.
    const Vec2 center = corner + pen * Vec2(1, -1) + kSymbolCenter * size;
    brush.Rectangle(block_->symbol().TextureFor(Vec2(size * brush.density())),
                    Rect::Around(center, Vec2(size)), tint);
  }
}

}  // namespace scoopwell
