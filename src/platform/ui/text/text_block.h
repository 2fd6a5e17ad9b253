// A text with its lines and its pixels, each worked out when first needed and kept until what it
// depends on changes. The inside of `Text` and `WorldLabel`.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/render/picture.h"
#include "platform/render/texture.h"
#include "platform/ui/text/typesetter.h"

namespace scoopwell {

class TextBlock {
 public:
  struct Painted {
    TexturePtr texture;
    // From the upper left corner of the lines, y upwards.
    Rect area;
  };

  const std::string& text() const { return text_; }
  // Reports the characters that no font has.
  void SetText(std::string text);

  const Picture& symbol() const { return symbol_; }
  void SetSymbol(char character, Picture picture);

  Vec2 PreferredSize(const TextStyle& style, float width);
  const Typeset& Fit(const TextStyle& style, Vec2 box);
  const Painted& Paint(const TextStyle& style, Vec2 box, Color color, float density,
                       Texture::Use use);

 private:
  template <typename Value, typename... Key>
  struct Memo {
    template <typename Make>
    const Value& Get(const std::tuple<Key...>& wanted, const Make& make) {
      if (key != wanted) value = make();
      key = wanted;
      return value;
    }

    std::optional<std::tuple<Key...>> key;
    Value value;
  };

  std::vector<Letter> Letters(const TextStyle& style) const;
  void Forget();

  std::string text_;
  char32_t symbolCharacter_ = 0;
  Picture symbol_;
  Memo<Vec2, TextStyle, float> preferred_;
  Memo<Typeset, TextStyle, Vec2> fitted_;
  Memo<Painted, TextStyle, Vec2, Color, float> painted_;
};

// Where the upper left corner of lines of that size goes in the box.
Vec2 AlignLines(Vec2 size, const Rect& box, const TextStyle& style);

}  // namespace scoopwell
