// The solid look of a polygon obstacle.
#pragma once

#include <span>

#include "platform/render/mesh.h"

namespace scoopwell {

// A slab from -`depth` to `depth` along z, with both its edges cut back by `bevel`. The outline
// runs counter-clockwise. There is no back face, as nobody sees it.
Mesh ExtrudeOutline(std::span<const Vec2> outline, float depth, float bevel);

}  // namespace scoopwell
