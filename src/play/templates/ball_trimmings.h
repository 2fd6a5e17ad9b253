// The pieces that stick out of a skinned ball one unit across. Angles are degrees clockwise from
// its top, as the player sees it. White pieces are meant to take the ball's colour.
#pragma once

#include <initializer_list>

#include "platform/render/mesh.h"

namespace scoopwell::trimmings {

inline constexpr Color kLeafGreen = Color::Hex(0x2F8A2C);
inline constexpr Color kBark = Color::Hex(0x7A4A24);
inline constexpr Color kSoot = Color::Hex(0x2B2833);
inline constexpr Color kCream = Color::Hex(0xFFFAF0);

MeshPtr Join(std::initializer_list<Mesh> pieces);
// The piece and its twin on the ball's other side.
Mesh Pair(const Mesh& piece);

// An egg whose centre lies `reach` from the ball's. `size` is across, outwards and in depth.
Mesh Lump(float angle, Vec3 size, Color color = kWhite, float reach = 0.5f);
// `count` lumps, evenly from one angle to the other.
Mesh Lumps(float from, float to, int count, Vec3 size, Color color = kWhite, float reach = 0.5f);
// A flattened cone whose tip lies `reach` from the ball's centre.
Mesh Point(float angle, float width, float reach, Color color = kWhite);

Mesh EarLining(float angle, float reach, Color color);
Mesh Fin(float angle, Color color);
Mesh Stalk(float radius, Color color, float foot = 0.47f);
// Grows from the top of the ball towards `angle`.
Mesh Leaf(float angle, float foot = 0.5f);
// The star of leaves that lies on a berry.
Mesh Calyx(float length);
Mesh TopHat();

}  // namespace scoopwell::trimmings
