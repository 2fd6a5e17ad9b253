// A reply of the game server, or any value inside one. No read can fail, whatever shape the reply
// has: what is not there is null, and null reads as 0, "" or an empty list. A copy is cheap and
// keeps the whole reply alive.
//
//   if (!reply.hasData()) return;
//   for (const Reply& level : reply["levels"].Items()) Store(level["id"].Int());
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoopwell {

class Reply {
 public:
  Reply() = default;
  // Empty when the text is not JSON.
  static std::optional<Reply> Parse(std::string_view text);

  // The head that every reply has: an object whose "error" is 0 or absent...
  bool ok() const;
  // ...and whose "status" is 1 when data follows.
  bool hasData() const;

  // Also true of what is absent.
  bool isNull() const;
  bool isObject() const;
  bool isArray() const;

  Reply operator[](std::string_view key) const;
  Reply At(std::size_t index) const;
  // The elements of an array. Anything else has none.
  std::vector<Reply> Items() const;
  std::size_t size() const;

  // A number that fits an int (less its fraction), a text that holds one, or a boolean as 1 or 0.
  std::optional<int> AsInt() const;
  // A finite number, or a text that holds one.
  std::optional<float> AsFloat() const;
  // A text, or a number or boolean as it is written.
  std::optional<std::string> AsText() const;
  int Int(int fallback = 0) const { return AsInt().value_or(fallback); }
  std::string Text() const { return AsText().value_or(""); }
  // Written out as JSON again.
  std::string Json() const;

 private:
  explicit Reply(std::shared_ptr<const void> value) : value_(std::move(value)) {}
  Reply Inner(const void* value) const { return Reply({value_, value}); }

  // Untyped, to keep the JSON library out of this header.
  std::shared_ptr<const void> value_;
};

}  // namespace scoopwell
