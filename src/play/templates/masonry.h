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

// Gives the wall and its caps the level's colour.
void TintWall(const ObstacleSite& site);

}  // namespace scoopwell
