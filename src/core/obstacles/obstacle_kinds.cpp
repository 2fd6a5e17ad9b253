/*
 * Holds one constant table with a row for each kind of obstacle, and looks rows up by type. The
 * set-up takes an object's depth, its version limit and whether it needs a path from the row it
 * finds.
 */
#include "core/obstacles/obstacle_kinds.h"

#include <algorithm>

#include "core/game_globals.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

// An empty depth makes the set-up use its caller's depth instead, and an empty limit lets records
// of any version through.
constexpr std::nullopt_t kAskedDepth = std::nullopt;
constexpr std::nullopt_t kAnyVersion = std::nullopt;
constexpr bool kDrawn = true;

// Rows are found by type, so their order is free, but a second row for the same type would never
// be reached. The limit is the first version refused: a Bomb of version 2 passes, one of version 3
// asks for an update.
constexpr ObstacleKind kKinds[] = {
    {Wall, 4, 2},
    {Box, 4, 2},
    {StoneBall, 2.6f, 2},
    {Board, 4.2f, 2},
    {Trapdoor, 4, 2},
    {Peg, 4, 2},
    {CutHole, kAskedDepth, 2},
    {Bomb, 2, 3},
    {Star, -0.2f, 2},
    {HeavyButton, 2.9f, kAnyVersion},
    {Logo_scoop, kAskedDepth, kAnyVersion},
    {Logo_well, kAskedDepth, kAnyVersion},
    {SeeSaw, 4, 2},
    {Turbine, 4.6f, 2},
    {Bumper, 2.6f, 2},
    {Cross, 4.6f, 2},
    {StoneBox, kAskedDepth, 2},
    {ArcWall, 4, 3},
    {PowerUp, 2.6f, 2},
    {Coin, 2.6f, 2},
    {Cog, 4.6f, 2},
    {Balloon, 2, 4},
    {FireBall, 2.6f, 2},
    {IceBox, kAskedDepth, 2},
    {Sledgehammer, 4, 2},
    {WaterHole, kAskedDepth, 2},
    {Accelerator, 3, 3},
    {PinkBall, 2.6f, 3},
    {Belt, 0, 2},
    {SpikeBall, 2, kAnyVersion},
    {SpikeWall, 4, kAnyVersion},
    {Nails, 4.6f, kAnyVersion},
    {Hinge, 4.6f, kAnyVersion},
    {WaterBox, kAskedDepth, kAnyVersion},
    {Ground, 4, kAnyVersion, kDrawn},
    {Sand, 3.5f, kAnyVersion, kDrawn},
    {Hole, 3.5f, kAnyVersion, kDrawn},
    {Rock, 4, kAnyVersion, kDrawn},
    {BreakableWall, 4, 2},
    {SplineWall, 4, kAnyVersion, kDrawn},
    {SplineBoard, 4.2f, kAnyVersion, kDrawn},
    {Hoop, 2.6f, 2},
    {ScratchBox, 3.5f, kAnyVersion, kDrawn},
    {TriggerFail, kAskedDepth, kAnyVersion},
    {SpikeBall2, 2, kAnyVersion},
};

}  // namespace

// The result points into the constant table, so it stays valid and nobody has to free it.
const ObstacleKind* FindKind(ObstacleType type) {
  const auto* found = std::ranges::find(kKinds, type, &ObstacleKind::type);
  return found == std::end(kKinds) ? nullptr : found;
}

float PlayableRadius(const Obstacle& record) {
  return std::max(record.ballRadius(), GameGlobals::minRadius);
}

}  // namespace scoopwell
