// The colours and pieces that machines share. Round pieces face the viewer.
#pragma once

#include "platform/base/color.h"
#include "platform/render/mesh.h"

namespace scoopwell::machine_parts {

inline constexpr Color kRed = Color::Hex(0xF0553F);
inline constexpr Color kTeal = Color::Hex(0x1FB5B0);
inline constexpr Color kYellow = Color::Hex(0xFFC531);
inline constexpr Color kViolet = Color::Hex(0x8B5CF0);
inline constexpr Color kSlate = Color::Hex(0x4C5870);
inline constexpr Color kCream = Color::Hex(0xFFF6E3);

// A rod along z with softened ends.
Mesh Rod(float radius, float front, float back);
// A slab of that outline along z.
Mesh Slab(const std::vector<Vec2>& outline, float front, float back, float bevel = 0.1f);
// A domed head that stands out from depth `z`.
Mesh Rivet(float radius, float z);
std::vector<Vec2> GearOutline(int teeth, float radius, float toothHeight);

// One unit long, to be stretched along x. Its grain runs once along that unit.
Mesh Plank(float thickness, float depth);

}  // namespace scoopwell::machine_parts
