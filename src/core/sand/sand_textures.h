// The sand of each place, by a theme's `path`, such as "Sand/Beach". The textures tile, are pale
// enough to take any tint, and are generated when first drawn. Null for a path with no recipe.
#pragma once

#include <string_view>

#include "platform/render/material.h"

namespace scoopwell {

// Warm sand has reddish shade, and cold sand bluish.
TexturePtr FindSandTexture(std::string_view path, bool cold);
// The normal map that goes with either.
TexturePtr FindSandBump(std::string_view path);

}  // namespace scoopwell
