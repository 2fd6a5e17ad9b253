// Reads the tags of a text: <b>, <color=#RRGGBB> and <size=N>, each with its closing tag.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace scoopwell {

struct Letter {
  char32_t code = 0;
  bool bold = false;
  // Unset, the text's own.
  std::optional<Color> color;
  std::optional<float> size;
};

// Whatever is not a well-formed tag stays text.
std::vector<Letter> ReadLetters(std::string_view text, bool obeyTags);

}  // namespace scoopwell
