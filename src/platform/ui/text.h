// A UTF-8 text in its node's rectangle, drawn at the screen's resolution.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_style.h"

namespace scoopwell {

class TextBlock;

class Text : public Graphic {
 public:
  // Which side of the rectangle follows the text, instead of the text shrinking.
  enum class Fit { None, Width, Height };

  Text();
  ~Text() override;

  const std::string& text() const;
  // Characters that no font has are reported as missing.
  void SetText(std::string text);
  // As the player reads it: without tags.
  std::string PlainText() const;

  // Shows that picture wherever the text has that character: a coin for "*", say.
  void SetSymbol(char character, std::string_view picture);

  // The room it takes at full size when its lines may be that long.
  Vec2 PreferredSize(float width) const;
  void FitRectangle();

  void Draw(const Brush& brush) override;

  TextStyle style;
  Fit fit = Fit::None;

 private:
  std::unique_ptr<TextBlock> block_;
};

}  // namespace scoopwell
