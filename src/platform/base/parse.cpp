/*
 * Splits, trims and converts text without copying it. The number parsers trim first, then accept
 * the text only if the conversion used all of it.
 */
#include "platform/base/parse.h"

#include <charconv>
#include <cmath>

namespace scoopwell {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // Without a further separator `end` is `npos`, and the piece is all that is left. So "a,,b"
    // gives "a", "" and "b", and an empty text gives one empty piece.
    pieces.push_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Nothing but white space; the subtraction below needs a first and a last letter.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "12px" stops at the p and is refused, as are an empty text, "+5" and a number too large for an
  // int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

}  // namespace scoopwell
