// The materials that tell a player what a thing is made of. Each call makes a new material, to keep
// or change as you like; the textures behind them are shared and generated when first drawn.
//
// A texture spans texture coordinates 0..1 and looks right at about `kTileSize` board units across.
// `Mesh::ProjectUvs(Vec2(kTileSize))` lays it on at that size; for `shapes::Extrude`, whose
// coordinates are in units, set the material's tiling to 1 / kTileSize.
#pragma once

#include "platform/render/material.h"

namespace scoopwell::surfaces {

inline constexpr float kTileSize = 16;

inline constexpr Color kPine = Color::Hex(0xE9B26A);
inline constexpr Color kWalnut = Color::Hex(0xA06A3A);
inline constexpr Color kGranite = Color::Hex(0xB9B7BE);
inline constexpr Color kSteel = Color::Hex(0xA3B6CE);
inline constexpr Color kGold = Color::Hex(0xFFC531);
inline constexpr Color kClay = Color::Hex(0xD9A077);
inline constexpr Color kDangerDark = Color::Hex(0x3A3440);
inline constexpr Color kDangerRed = Color::Hex(0xF5352B);

// The grain runs along u.
MaterialPtr Wood(Color color = kPine);
MaterialPtr Stone(Color color = kGranite);
MaterialPtr Metal(Color color = kSteel);
MaterialPtr Ice();
// Cracked all over: it breaks.
MaterialPtr Breakable(Color color = kClay);
// White shows a mesh's vertex colours as they are.
MaterialPtr Plastic(Color color = kWhite);
// The body of whatever kills, and its glowing tips.
MaterialPtr DangerBody();
MaterialPtr DangerTip();

}  // namespace scoopwell::surfaces
