// What the fixed walls are made of, and what those that a bomb can shatter are made of instead.
#pragma once

#include <string_view>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace scoopwell {

class Node;
class WallScript;
struct ObstacleSite;

// Makes the node part of the fixed scenery and shows the mesh, if any, in brickwork.
void AddBrickwork(Node& node, std::string_view tag, MeshPtr mesh = nullptr);

// Gives a wall that has its brickwork two round ends, half a unit to each side.
void AddCaps(WallScript& wall);

// If the record asks for it, lets a bomb shatter the obstacle and shows that by `cracked`, a
// material of its own, which is laid on with that tiling.
void MakeBreakableIfAsked(const ObstacleSite& site, const MaterialPtr& cracked, Vec2 tiling);

// The same for a wall, which with its caps also takes the level's colour.
void FinishWall(const ObstacleSite& site, Vec2 crackTiling);

}  // namespace scoopwell
