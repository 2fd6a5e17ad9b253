// The two meshes of a piece of sand. Outlines run counter-clockwise, in board units. The texture
// is laid over the whole board, so it runs on from one piece to the next.
#pragma once

#include <span>

#include "platform/render/mesh.h"

namespace scoopwell {

// The flat front, at depth 0.
void BuildSandFace(Mesh& mesh, std::span<const Vec2> outline);

// A rounded lip behind the outline and a wall from there to `depth`, darker the deeper it goes.
// Edges that lie against one of the `solid` areas can't be seen, and get none.
void BuildSandWall(Mesh& mesh, std::span<const Vec2> outline, float depth,
                   std::span<const Rect> solid);

}  // namespace scoopwell
