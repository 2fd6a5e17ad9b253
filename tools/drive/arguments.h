// The words of one script line, taken from left to right.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace scoopwell {

// Thrown by a command, between frames, and caught by the driver.
struct CommandFailed {
  std::string reason;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw CommandFailed{fmt::format(format, std::forward<Args>(args)...)};
}

// The readers fail the command when the word is missing or wrong; `what` names it for the message.
class Arguments {
 public:
  // A "#" that begins a word outside double quotes begins a comment.
  explicit Arguments(std::string_view line);

  bool empty() const { return rest_.empty(); }

  // Up to the next blank, or what stands between double quotes.
  std::string Word(std::string_view what);
  // The whole rest of the line, less any double quotes around it.
  std::string Rest(std::string_view what);
  float Number(std::string_view what) { return ToNumber(Word(what), what); }
  int Integer(std::string_view what);
  float Seconds();
  void ExpectEnd() const;

  static float ToNumber(std::string_view word, std::string_view what);

 private:
  std::string_view rest_;
};

}  // namespace scoopwell
