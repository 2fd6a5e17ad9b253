/*
 * Fills lines greedily with letters and gives each visible letter a pen position and a size.
 * SetLines makes one pass at a given share of the size. SetToFit repeats such passes at falling
 * shares until the result fits the box or the smallest share is reached. Within a pass, EndOfLine
 * finds where a line stops and Place sets it about x = 0, adding to the total size. Run shifts all
 * letters afterwards, since the widest line is known only at the end.
 */
#include "platform/ui/text/typesetter.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/text/fonts.h"

namespace scoopwell {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSymbolAdvance = 1.15f;
// A text given exactly the room it asked for must fit in spite of rounding.
constexpr float kSlack = 0.001f;

// A line may end after one of these but not before it, so blanks stay with the line they close.
// U+200B is also in kWidthless, and so offers a break without taking room.
constexpr std::u32string_view kBreakingBlanks = U" \t\u2009\u200B\u3000";
constexpr std::u32string_view kBindingBlanks = U"\u00A0\u202F";
constexpr std::u32string_view kWidthless = U"\n\r\u200B\u200E\uFE0F\uFEFF";
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】》…ーっッゃゅょャュョ!?,.:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【《(";

bool IsIn(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

// Chinese and Japanese have no blanks, and lines may end between any two characters.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// The bans are tested before the permissions, so a closing bracket stays with the ideograph before
// it. "a-b" may break after the hyphen, "ab" nowhere.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsIn(kBreakingBlanks, after) || IsIn(kNeverFirst, after) || IsIn(kNeverLast, before)) {
    return false;
  }
  return IsIn(kBreakingBlanks, before) || before == '-' || IsIdeographic(before) ||
         IsIdeographic(after);
}

class Typesetter {
 public:
  Typesetter(std::span<const Letter> letters, const TextStyle& style, float width, float share)
      : letters_(letters), style_(style), width_(width), share_(share) {}

  Typeset Run() {
    for (std::size_t start = 0; start < letters_.size();) {
      const std::size_t end = EndOfLine(start);
      Place(letters_.subspan(start, end - start));
      start = end;
    }
    // Each line was aligned about x = 0.
    for (PlacedLetter& placed : result_.letters) placed.pen.x += result_.size.x * alignment();
    // Moves the result out, so a Typesetter is good for one run.
    return std::move(result_);
  }

 private:
  // Left, Center and Right give 0, 0.5 and 1, which relies on the order of the enum.
  float alignment() const { return static_cast<int>(style_.align) / 2.f; }
  float SizeOf(const Letter& letter) const { return letter.size.value_or(style_.size) * share_; }

  float AdvanceOf(const Letter& letter) const {
    if (IsIn(kWidthless, letter.code)) return 0;
    if (letter.code == kSymbol) return kSymbolAdvance * SizeOf(letter);
    return fonts::Advance(IsInvisible(letter.code) ? ' ' : letter.code, letter.bold) *
           SizeOf(letter);
  }

  std::size_t EndOfLine(std::size_t start) {
    std::size_t lastBreak = start;
    float x = 0;
    for (std::size_t i = start; i < letters_.size(); ++i) {
      const char32_t code = letters_[i].code;
      // The line break belongs to the line it ends, so an empty line still holds one letter to
      // take its height from.
      if (code == '\n') return i + 1;
      if (i > start && MayBreakBetween(letters_[i - 1].code, code)) lastBreak = i;
      x += AdvanceOf(letters_[i]);
      // The first letter is accepted however wide it is, or Run would not advance. Blanks may hang
      // over the edge because Place trims them.
      if (!style_.wrap || x <= width_ + kSlack || i == start || IsInvisible(code)) continue;
      if (lastBreak > start) return lastBreak;
      result_.brokeWord = true;
      return i;
    }
    return letters_.size();
  }

  void Place(std::span<const Letter> line) {
    float tallest = 0;
    // Measured before the trimming, so a line of nothing but blanks keeps its height.
    for (const Letter& letter : line) tallest = std::max(tallest, SizeOf(letter));
    while (!line.empty() && IsInvisible(line.back().code)) line = line.first(line.size() - 1);
    float length = 0;
    for (const Letter& letter : line) length += AdvanceOf(letter);

    // Centred, a line of length 10 starts at -5. If the widest line is 20, Run adds 10 and it
    // starts at 5.
    Vec2 pen(-length * alignment(), result_.size.y + tallest * fonts::kAscent);
    for (const Letter& letter : line) {
      if (!IsInvisible(letter.code)) result_.letters.push_back({letter, pen, SizeOf(letter)});
      pen.x += AdvanceOf(letter);
    }
    result_.size = {std::max(result_.size.x, length),
                    result_.size.y + tallest * fonts::kLineHeight};
    ++result_.lineCount;
  }

  std::span<const Letter> letters_;
  const TextStyle& style_;
  float width_;
  float share_;
  Typeset result_;
};

}  // namespace

bool IsInvisible(char32_t character) {
  return IsIn(kBreakingBlanks, character) || IsIn(kBindingBlanks, character) ||
         IsIn(kWidthless, character);
}

Typeset SetLines(std::span<const Letter> letters, const TextStyle& style, float width,
                 float share) {
  return Typesetter(letters, style, width, share).Run();
}

Typeset SetToFit(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
  // The lower bound keeps the loop finite for a share of zero. Shares run 1, 0.94, 0.8836 and so
  // on, and are clamped to exactly this value, which ends the loop.
  const float smallest = std::max(style.smallestShare, 0.1f);
  for (float share = 1;; share = std::max(share * kShrinkStep, smallest)) {
    Typeset typeset = SetLines(letters, style, box.x, share);
    const bool fits =
        !typeset.brokeWord && typeset.size.x <= box.x + kSlack && typeset.size.y <= box.y + kSlack;
    if (fits || share <= smallest) return typeset;
  }
}

}  // namespace scoopwell
