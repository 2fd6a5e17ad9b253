/*
 * Converts a value from SQLite to the type a caller asks for; the numeric conversions all pass
 * through `AsDouble`, and the narrower ones are then clamped.
 */
#include "platform/storage/record.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace scoopwell {
namespace {

template <typename T>
T Nearest(double value) {
  using Limits = std::numeric_limits<T>;
  // Casting a double beyond the range of int is undefined, hence the clamp: 3e9 gives 2147483647.
  // Within range an int is cut, not rounded, so 2.9 gives 2.
  return static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

double SqlValue::AsDouble() const {
  if (const auto* integer = std::get_if<std::int64_t>(&content_)) return *integer;
  if (const auto* real = std::get_if<double>(&content_)) return *real;
  double parsed = 0;
  if (const auto* text = std::get_if<std::string_view>(&content_)) {
    // Takes the number at the start: "12abc" gives 12, and "abc" leaves 0. The text "nan" parses
    // too, hence the check below.
    std::from_chars(text->data(), text->data() + text->size(), parsed);
  }
  return std::isnan(parsed) ? 0 : parsed;
}

float SqlValue::AsFloat() const { return Nearest<float>(AsDouble()); }
int SqlValue::AsInt() const { return Nearest<int>(AsDouble()); }

std::string SqlValue::AsText() const {
  if (const auto* text = std::get_if<std::string_view>(&content_)) return std::string(*text);
  if (const auto* integer = std::get_if<std::int64_t>(&content_)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&content_)) return fmt::format("{}", *real);
  return {};
}

}  // namespace scoopwell
