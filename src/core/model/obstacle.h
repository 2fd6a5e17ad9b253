// The record of one obstacle in a level. Lengths are board units and angles degrees. What `power`,
// `time`, `radius` and `offset` mean depends on the kind.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/named_enum.h"

namespace scoopwell {

// Stored by number: only ever append. A name is also the name of the kind's template.
SCOOPWELL_NAMED_ENUM(ObstacleType, Wall, Box, StoneBall, Board, Trapdoor, Peg, CutHole, Bomb, Star,
                     HeavyButton, Logo_scoop, Logo_well, SeeSaw, Turbine, Bumper, Cross, StoneBox,
                     ArcWall, PowerUp, Coin, Cog, Balloon, FireBall, IceBox, Sledgehammer,
                     WaterHole, Accelerator, PinkBall, Belt, SpikeBall, SpikeWall, Nails, Hinge,
                     WaterBox, Ground, Sand, Hole, Rock, BreakableWall, SplineWall, SplineBoard,
                     Hoop, ScratchBox, TriggerFail, SpikeBall2);

SCOOPWELL_NAMED_ENUM(WaterType, WaterDrop, Lava);

// A stored point.
using Vector2S = Vec2;

struct Obstacle {
  // Bit numbers in `specialBit`.
  enum class SpecialType { round, breakable };
  static constexpr int kBitsNotSet = -1;

  // A copy in which the height and the ball radius are spelled out.
  Obstacle Duplicate() const;

  // Unless set, the same as `length`; for the two hole kinds, 0.
  float height() const;
  void SetHeight(float height);
  // Unless set, the kind's own; 0 for a kind that is no ball.
  float ballRadius() const;
  void SetBallRadius(float radius) { _ballRadius = radius; }
  int coinValue() const;

  bool round() const { return GetBit(SpecialType::round); }
  void SetRound(bool value) { SetBit(SpecialType::round, value); }
  bool breakable() const { return GetBit(SpecialType::breakable); }
  void SetBreakable(bool value) { SetBit(SpecialType::breakable, value); }
  bool GetBit(SpecialType bit) const;
  void SetBit(SpecialType bit, bool value);

  // What a polygon kind uses while its `path` is empty; for any other kind, `path`.
  std::vector<Vector2S> GetDefaultPath() const;

  bool operator==(const Obstacle&) const = default;

  ObstacleType type = ObstacleType::Wall;
  Vec2 pos{20, 20};
  int colorIndex = 0;
  int power = 0;
  // Old records have only `special`; the first look at `breakable` converts them.
  mutable int specialBit = kBitsNotSet;
  float length = 6;
  float mass = 5;
  float time = 0;
  float rotation = 0;
  float radius = 3;
  float offset = 0;
  float _ballRadius = 0;
  float _height = 0;
  bool special = false;
  WaterType waterType = WaterType::WaterDrop;
  // Relative to `pos`.
  std::vector<Vector2S> path;
  // Of the way the kind uses these fields. A build that is too old for it asks for an update.
  int version = 1;
};

}  // namespace scoopwell
