// The fixed models of a section, in its space. They are the same for every section of a place, are
// made when first asked for, and last as long as the process.
#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace scoopwell {

struct Place;

enum class SceneryPart {
  Wall,         // On either side of the gate, with clouds drifting over it.
  Decorations,  // Round the path.
  Forecourt,    // Below the first gate.
  Beyond,       // Above the top section.
  ComingSoon,   // In place of a path: a building site in the clouds, with a board for a sign.
};

// A piece small enough to be passed over when it is out of sight.
struct SceneryChunk {
  Mesh solids;
  Mesh shadows;
};

const std::vector<SceneryChunk>& SceneryOf(const Place& place, SceneryPart part);

// Where the writing on the board goes.
inline const MeshPlacement kSignFace{{0, -8.04f, -2.94f}, {-50, 0, 0}};
inline constexpr Vec2 kSignSize{7.2f, 2.6f};

}  // namespace scoopwell
