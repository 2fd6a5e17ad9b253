/*
 * Takes one script line apart, word by word, and fails the command by throwing when a word is
 * missing or malformed. The constructor cuts off the comment and the outer blanks; after that
 * `rest_` is empty or begins at the next word. `rest_` is a view into the caller's line, which
 * must outlive the object, while the words handed out are copies.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace scoopwell {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // In a text of blanks alone the search finds nothing, and the minimum then removes the whole
  // text instead of running past its end.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    quoted ^= line[i] == '"';
    const bool beginsWord = i == 0 || kBlanks.find(line[i - 1]) != kBlanks.npos;
    if (line[i] == '#' && beginsWord && !quoted) return line.substr(0, i);
  }
  return line;
}

std::string Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

template <typename T>
T Parse(std::string_view word, std::string_view what) {
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // "12x" stops before the end of the word and is refused. from_chars accepts "inf" and "nan" as
  // floats, hence the last test.
  if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
    Fail("\"{}\" is not {}", word, what);
  }
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(WithoutComment(line))) {}

std::string Arguments::Word(std::string_view what) {
  if (empty()) Fail("expected {}", what);
  // In `"a b" c` the search for a blank starts at the closing quote, so the blank inside is kept.
  // Without a closing quote the word is the whole rest.
  const std::size_t quoteEnd = rest_.front() == '"' ? rest_.find('"', 1) : 0;
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks, quoteEnd));
  rest_ = Trimmed(rest_.substr(word.size()));
  return Unquoted(word);
}

std::string Arguments::Rest(std::string_view what) {
  if (empty()) Fail("expected {}", what);
  return Unquoted(std::exchange(rest_, {}));
}

int Arguments::Integer(std::string_view what) { return Parse<int>(Word(what), what); }

float Arguments::Seconds() {
  const float seconds = Number("a number of seconds");
  if (seconds < 0) Fail("time does not run backwards");
  return seconds;
}

void Arguments::ExpectEnd() const {
  if (!empty()) Fail("unexpected \"{}\"", rest_);
}

float Arguments::ToNumber(std::string_view word, std::string_view what) {
  return Parse<float>(word, what);
}

}  // namespace scoopwell
