#include "play/obstacles/edit_wireframe.h"

#include <algorithm>

#include "core/model/obstacle.h"

namespace scoopwell {
namespace {

// The depth of the cube round anything that stands out of the board.
constexpr float kDeep = 10;
// A hole's node grows with the hole; past this size its cube shrinks back to keep it near.
constexpr float kLargestUnshrunkHole = 5;

float HoleCubeSide(const Obstacle& record) {
  float side = 1;
  for (const float size : {record.height(), record.length, record.radius}) {
    if (size > kLargestUnshrunkHole) side = std::min(side, kLargestUnshrunkHole / size);
  }
  return side;
}

}  // namespace

WireframeFit WireframeFor(const Obstacle& record) {
  using enum ObstacleType;
  switch (record.type) {
    case Wall:
    case Board:
    case SpikeWall:
      return {{1.03f, 2.4f, 9}};
    // Its node is at the hinge, and the door reaches back from there.
    case Trapdoor:
      return {{record.length + 0.5f, 1.6f, kDeep}, {-0.5f * record.length, 0, 0}};
    case Peg:
    case Star:
    case Coin:
    case Nails:
    case Hinge:
      return {{2.4f, 2.4f, kDeep}};
    case SeeSaw:
    case Sledgehammer:
    case Cross:
    case Cog:
      return {{6, 6, kDeep}};
    case Turbine:
    case Accelerator:
    case SpikeBall:
      return {{4, 4, 4}};
    case Bumper:
      return {{6, 3, 8}, {0, 1, 0}};
    case ArcWall:
      return {{3, 3, kDeep}};
    case CutHole:
    case WaterHole: {
      const float side = HoleCubeSide(record);
      return {{side, side, kDeep}};
    }
    default:
      return {};
  }
}

}  // namespace scoopwell
