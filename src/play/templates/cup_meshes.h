// The shapes of the five cups, round their position and in board units. Each mesh has two parts,
// which contrast mode can colour differently.
#pragma once

#include "platform/render/mesh.h"

namespace scoopwell::cup_meshes {

// The top of the rim, at the sides.
inline constexpr Vec2 kRim{2.75f, 1.5f};
inline constexpr Vec2 kBowlRim{3.1f, 1.25f};

// Lowers the front of a cup, the more the higher up, so that its ball's face shows over the rim.
Vec3 DipFront(Vec3 point);

Mesh Pail();
Mesh PailBadge();
Mesh PartyCup();
Mesh PartyCupLip();
Mesh SlimeBowl();
Mesh RingOnStand();
Mesh RingOnBoard();
// A target square for a backboard of that size.
Mesh BoardMarks(Vec2 size);

}  // namespace scoopwell::cup_meshes
