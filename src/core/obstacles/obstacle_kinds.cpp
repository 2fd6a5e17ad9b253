#include "core/obstacles/obstacle_kinds.h"

#include <algorithm>

#include "core/game_globals.h"

namespace scoopwell {
namespace {

using enum ObstacleType;
using enum ObstacleKind::Needs;

constexpr std::nullopt_t kAskedDepth = std::nullopt;
constexpr std::nullopt_t kAnyVersion = std::nullopt;
constexpr bool kDrawn = true;

constexpr ObstacleKind kKinds[] = {
    {Wall, 4, 2, Length},
    {Box, 4, 2, LengthAndHeight},
    {StoneBall, 2.6f, 2},
    {Board, 4.2f, 2, Length},
    {Trapdoor, 4, 2, Length},
    {Peg, 4, 2},
    {CutHole, kAskedDepth, 2},
    {Bomb, 2, 3},
    {Star, -0.2f, 2},
    {HeavyButton, 2.9f, kAnyVersion},
    {Logo_scoop, kAskedDepth, kAnyVersion},
    {Logo_well, kAskedDepth, kAnyVersion},
    {SeeSaw, 4, 2, Length},
    {Turbine, 4.6f, 2},
    {Bumper, 2.6f, 2},
    {Cross, 4.6f, 2, Length},
    {StoneBox, kAskedDepth, 2, Length},
    {ArcWall, 4, 3, LengthAndRadius},
    {PowerUp, 2.6f, 2},
    {Coin, 2.6f, 2},
    {Cog, 4.6f, 2, Length},
    {Balloon, 2, 4},
    {FireBall, 2.6f, 2},
    {IceBox, kAskedDepth, 2, LengthAndHeight},
    {Sledgehammer, 4, 2, Length},
    {WaterHole, kAskedDepth, 2},
    {Accelerator, 3, 3},
    {PinkBall, 2.6f, 3},
    {Belt, 0, 2, LengthAndHeight},
    {SpikeBall, 2, kAnyVersion},
    {SpikeWall, 4, kAnyVersion, Length},
    {Nails, 4.6f, kAnyVersion},
    {Hinge, 4.6f, kAnyVersion},
    {WaterBox, kAskedDepth, kAnyVersion, LengthAndHeight},
    {Ground, 4, kAnyVersion, Nothing, kDrawn},
    {Sand, 3.5f, kAnyVersion, Nothing, kDrawn},
    {Hole, 3.5f, kAnyVersion, Nothing, kDrawn},
    {Rock, 4, kAnyVersion, Nothing, kDrawn},
    {BreakableWall, 4, 2, LengthAndHeight},
    {SplineWall, 4, kAnyVersion, Nothing, kDrawn},
    {SplineBoard, 4.2f, kAnyVersion, Nothing, kDrawn},
    {Hoop, 2.6f, 2},
    {ScratchBox, 3.5f, kAnyVersion, Nothing, kDrawn},
    {TriggerFail, kAskedDepth, kAnyVersion, LengthAndHeight},
    {SpikeBall2, 2, kAnyVersion},
};

}  // namespace

const ObstacleKind* FindKind(ObstacleType type) {
  const auto* found = std::ranges::find(kKinds, type, &ObstacleKind::type);
  return found == std::end(kKinds) ? nullptr : found;
}

bool HasBuildableSize(const Obstacle& record) {
  const ObstacleKind* kind = FindKind(record.type);
  switch (kind ? kind->needs : Nothing) {
    case Length:
      return record.length > 0;
    case LengthAndHeight:
      return record.length > 0 && record.height() > 0;
    case LengthAndRadius:
      return record.length > 0 && record.radius > 0;
    default:
      return true;
  }
}

float PlayableRadius(const Obstacle& record) {
  return std::max(record.ballRadius(), GameGlobals::minRadius);
}

}  // namespace scoopwell
