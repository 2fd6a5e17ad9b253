/*
 * Converts colours from and to hexadecimal text; `ToHex` drops alpha, so a colour read back from
 * it is opaque.
 */
#include "platform/base/color.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/base/math.h"

namespace scoopwell {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // In eight digits the lowest byte is alpha: "11223380" gives 112233 with alpha 128 / 255, about
  // 0.5.
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace scoopwell
