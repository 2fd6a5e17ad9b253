// The colours of the screens.
#pragma once

#include "platform/base/color.h"

namespace scoopwell::palette {

// Sand and earth tones, from the lightest down to the darkest. The six digits are red, green and
// blue, two for each: 0xFFF6E3 is 255, 246 and 227. `WithAlpha` gives a see-through variant where
// a layout needs one.
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kSand = Color::Hex(0xF3DDB0);
inline constexpr Color kTan = Color::Hex(0xD9B47C);
inline constexpr Color kSoftBrown = Color::Hex(0x7D5A3C);
inline constexpr Color kBrown = Color::Hex(0x4A2F1B);
inline constexpr Color kNight = Color::Hex(0x1E1208);

inline constexpr Color kGreen = Color::Hex(0x4CC94F);
inline constexpr Color kOrange = Color::Hex(0xFF9A2E);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kBlue = Color::Hex(0x3F9BFF);
inline constexpr Color kPink = Color::Hex(0xFF7EB6);
inline constexpr Color kRed = Color::Hex(0xF2503F);
inline constexpr Color kSky = Color::Hex(0x8FD6FF);

}  // namespace scoopwell::palette
