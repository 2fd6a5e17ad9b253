/*
 * Upper-cases a copy of UTF-8 text and fills numbered marks with values. ToUpper decodes each
 * two-byte letter for UpperCaseOf and encodes the result again.
 */
#include "data/text_forms.h"

#include <fmt/core.h>

namespace scoopwell {
namespace {

char32_t UpperCaseOf(char32_t letter) {
  const bool isLatin = letter >= U'à' && letter <= U'þ' && letter != U'÷';
  const bool isCyrillic = letter >= U'а' && letter <= U'я';
  if (isLatin || isCyrillic) return letter - 0x20;
  return letter == U'ё' ? U'Ё' : letter == U'œ' ? U'Œ' : letter;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    char& first = upper[i];
    if (first >= 'a' && first <= 'z') first -= 'a' - 'A';
    // The other letters take two bytes in either case.
    if ((first & 0xE0) != 0xC0 || i + 1 == upper.size()) continue;
    char& second = upper[++i];
    const char32_t letter = UpperCaseOf((first & 0x1F) << 6 | (second & 0x3F));
    // Both bytes are written because the lead byte can change too: "я" is D1 8F, or 0x44F, and
    // becomes 0x42F, which is D0 AF.
    first = static_cast<char>(0xC0 | letter >> 6);
    second = static_cast<char>(0x80 | (letter & 0x3F));
  }
  return upper;
}

std::string FormatText(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    const std::string mark = fmt::format("{{{}}}", index++);
    // The search goes on behind the inserted value, so a value that holds its own mark is not
    // replaced again without end.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

}  // namespace scoopwell
