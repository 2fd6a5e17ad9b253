// Enumerations whose values are also known by name. They count from 0 in the order written.
//
//   SCOOPWELL_NAMED_ENUM(BallColor, Green, Yellow, Blue, Pink);
//   NameOf(BallColor::Blue) == "Blue"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// For use at namespace scope.
#define SCOOPWELL_NAMED_ENUM(Type, ...)                                \
  enum class Type : int;                                               \
  constexpr std::string_view NameListOf(Type) { return #__VA_ARGS__; } \
  enum class Type : int { __VA_ARGS__ }

namespace scoopwell {

template <typename E>
concept NamedEnum = requires(E value) {
  NameListOf(value);
};

// "A, B" gives "A" and "B".
std::vector<std::string> SplitNameList(std::string_view list);

template <NamedEnum E>
const std::vector<std::string>& NamesOf() {
  static const std::vector<std::string> names = SplitNameList(NameListOf(E{}));
  return names;
}

template <NamedEnum E>
int CountOf() {
  return static_cast<int>(NamesOf<E>().size());
}

// A value that this build does not know is named by its number.
template <NamedEnum E>
std::string NameOf(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < CountOf<E>() ? NamesOf<E>()[index] : std::to_string(index);
}

template <NamedEnum E>
std::optional<E> FromName(std::string_view name) {
  for (int index = 0; index < CountOf<E>(); ++index) {
    if (NamesOf<E>()[index] == name) return static_cast<E>(index);
  }
  return std::nullopt;
}

}  // namespace scoopwell
