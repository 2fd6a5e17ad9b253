/*
 * Turns a text into letters that each carry their own style. ReadLetters goes through the
 * characters and hands what stands between angle brackets to OpenTags, which keeps the open tags
 * and styles the letters that follow.
 */
#include "platform/ui/text/rich_text.h"

#include <charconv>

#include "platform/ui/text/utf8.h"

namespace scoopwell {
namespace {

// How far behind a "<" the ">" is looked for, itself included.
constexpr std::size_t kLongestTag = 20;
constexpr int kLargestSize = 200;

// One stack for each kind of tag, so that kinds may overlap without being nested, and closing one
// brings back the value around it.
class OpenTags {
 public:
  // False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(bold_, std::optional(true));
    if (tag == "/b") return Close(bold_);
    if (tag.starts_with("color=")) return Open(colors_, Color::Parse(ValueOf(tag)));
    if (tag == "/color") return Close(colors_);
    if (tag.starts_with("size=")) return Open(sizes_, ParseSize(ValueOf(tag)));
    if (tag == "/size") return Close(sizes_);
    return false;
  }

  Letter Style(char32_t code) const {
    Letter letter{code, !bold_.empty()};
    if (!colors_.empty()) letter.color = colors_.back();
    if (!sizes_.empty()) letter.size = sizes_.back();
    return letter;
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  static std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole value: "12px" stops early and is refused. An empty or
    // overflowing one leaves the size at 0, which the range below refuses.
    if (std::from_chars(text.data(), end, size).ptr != end) return {};
    return size > 0 && size <= kLargestSize ? std::optional<float>(size) : std::nullopt;
  }

  template <typename T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <typename T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // A closing tag with nothing open is still a tag and vanishes from the text.
    return true;
  }

  std::vector<bool> bold_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool obeyTags) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  OpenTags tags;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (obeyTags && codes[i] == '<') {
      const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const std::size_t length = ahead.find('>');
      if (length != ahead.npos && tags.Apply(EncodeUtf8(ahead.substr(0, length)))) {
        // For "<b>" at 0 the length is 1, so i becomes 2 and the loop steps to 3.
        i += length + 1;
        continue;
      }
    }
    letters.push_back(tags.Style(codes[i]));
  }
  return letters;
}

}  // namespace scoopwell
