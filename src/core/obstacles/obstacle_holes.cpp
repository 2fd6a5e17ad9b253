// Recorded solutions depend on every number in this file.
#include "core/obstacles/obstacle_holes.h"

#include <algorithm>
#include <cmath>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/qb_math.h"
#include "core/obstacles/obstacle_kinds.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

// Replaces the padding that the caller chose at set-up whenever holes are cut again.
constexpr float kRecutPadding = 0.1f;
constexpr float kPlankThickness = 1.2f;
constexpr float kPivotRadius = 0.85f;
// Kinds that have no other use for `radius` or `ballRadius` ask for more room with this much.
constexpr float kRoomy = 2;

// Cuts in an obstacle's own frame: x along it and y up from it. A hole with no size is left out.
struct Spade {
  // Turns the local point about the obstacle's origin first and then moves it to the board, so
  // offsets follow the obstacle's rotation.
  Vec2 At(Vec2 local) const { return origin + QBMath::RotateVector(local, angle); }

  void Round(float radius, Vec2 center = {}) const {
    if (radius > 0) sand.CutRoundHoleAt(At(center), radius);
  }
  // Straight above the origin, however the obstacle is turned.
  void RaisedRound(float radius, float rise) const {
    sand.CutRoundHoleAt(origin + Vec2(0, rise), radius);
  }
  // `turn` spins the box about its own centre, on top of the obstacle's angle; it does not move
  // `center`.
  void Box(Vec2 size, Vec2 center = {}, float turn = 0, bool animated = false) const {
    if (size.x > 0 && size.y > 0) sand.CutBoxHoleAt(At(center), size, angle + turn, animated);
  }
  void PaddedBox(Vec2 size, Vec2 center = {}, float turn = 0) const {
    // Padding goes on both sides: a plank of length 6 with a padding of 0.1 gets a box of 6.2 by
    // 1.4.
    Box(size + 2 * padding, center, turn);
  }
  void Plank(float centerX = 0, float turn = 0) const {
    PaddedBox({length, kPlankThickness}, {centerX, 0}, turn);
  }
  void Line(Vec2 from, Vec2 to, float radius) const {
    if (radius > 0) sand.CutRoundedLine(At(from), At(to), radius);
  }
  void Outline() const {
    // A polygon is cut only if the object has a polygon collider; without one this does nothing.
    if (const auto* shape = outline()) sand.CutPolygon(origin, *shape, 1, angle);
  }

  const PolygonCollider* outline() const {
    return object.GetInChildren<PolygonCollider>(Search::All);
  }
  // A record's default radius is 3, so an obstacle is roomy unless a smaller radius was set.
  bool roomy() const { return record.radius >= kRoomy; }
  bool clearsItsSweep() const { return record.ballRadius() >= kRoomy; }

  // The first six fields are given in braces where a `Spade` is made, in this order. The later
  // ones are worked out from `record`, which therefore has to stand before them.
  const Node& object;
  const Obstacle& record;
  Vec2 origin;
  float angle;
  float padding;
  bool isRecut;
  SandTerrain& sand = GameManager::instance->sand();
  float length = record.length;
  float height = record.height();
  float ballRadius = PlayableRadius(record);
};

void CutTrapdoor(const Spade& s) {
  s.Plank();
  // The pivot sits at the right end of the plank, not at the origin.
  s.Round(kPivotRadius, {s.length / 2, 0});
}

void CutPlainHole(const Spade& s) {
  const float radius = s.record.radius;
  const Vec2 half = Vec2(s.length, s.height) / 2.f;
  // Without `cutHoleHeight` the height is ignored and the hole is one rounded line through the
  // origin.
  if (!GameGlobals::cutHoleHeight) return s.Line({-half.x, 0}, {half.x, 0}, radius);
  // Two rounded lines make the lower and upper edges and the box joins them. With length 6, height
  // 4 and radius 1 the lines run at y = -2 and y = 2, and the box is 8 by 4. A negative radius
  // drops the lines, and `max` keeps it from narrowing the box.
  s.Line(-half, {half.x, -half.y}, radius);
  s.Line(half, {-half.x, half.y}, radius);
  s.Box({s.length + std::max(2 * radius, 0.f), s.height});
}

void CutSeeSaw(const Spade& s) {
  // `offset` is the pivot's place along the plank, 0.5 being the middle. With length 6 and offset
  // 0.25 this is -1.5, so the plank's centre lies at x = 1.5 and its far end at 4.5. The sweep
  // then has a radius of 1.5 + 0.3 + 3 = 4.8 at a padding of 0.1.
  const float offCenter = s.length * (s.record.offset - 0.5f);
  s.Plank(-offCenter);
  s.Round(kPivotRadius);
  if (s.clearsItsSweep()) s.Round(std::abs(offCenter) + 3 * s.padding + s.length / 2);
}

void CutSpokes(const Spade& s) {
  s.Plank();
  s.Plank(0, 90);
  s.Round(kPivotRadius);
}

void CutCross(const Spade& s) {
  CutSpokes(s);
  // The circle that the spoke tips pass through, plus padding: 3.1 for length 6 and padding 0.1.
  if (s.clearsItsSweep()) s.Round(s.padding + s.length / 2);
}

// Every spoke and the hub get room: one left buried makes each physics step hundreds of times
// slower.
void CutCog(const Spade& s) {
  CutSpokes(s);
  // Each plank runs through the centre, so these two and the two from `CutSpokes` make room for
  // eight spokes.
  s.Plank(0, 45);
  s.Plank(0, 135);
  s.Round(0.2f * s.length + s.padding);
}

void CutArcWall(const Spade& s) {
  s.Outline();
  // The arc is cleared at set-up only; a second cut takes just the outline.
  if (s.isRecut || !s.clearsItsSweep()) return;
  // For this kind `length` is the arc's extent in degrees, which this call takes in radians, while
  // `angle` stays in degrees.
  s.sand.CutArcHoleAt(s.origin, s.record.radius, s.angle, ToRadians(s.length));
}

// The snug hole tapers towards the knot.
void CutBalloon(const Spade& s) {
  constexpr float kGap = 0.15f;
  struct Bulge {
    float size, drop;
  };
  if (s.roomy()) return s.Round(s.ballRadius + 1.4f);
  // Sizes and drops are shares of the ball radius, and the gap is the same for all four. At a
  // radius of 2 the circles measure 2.15, 2.05, 1.85 and 1.55, with centres 0, 0.44, 0.88 and 1.36
  // below the origin.
  for (const auto [size, drop] : {Bulge{1, 0}, {0.95f, 0.22f}, {0.85f, 0.44f}, {0.7f, 0.68f}}) {
    s.Round(kGap + size * s.ballRadius, {0, -drop * s.ballRadius});
  }
}

void CutSledgehammer(const Spade& s) {
  // Centred half a length out, so the plank runs from the origin to x = `length`, where the box
  // below is set across it.
  s.Plank(s.length / 2);
  s.Round(1.85f);
  s.Box({5.4f, 2.4f}, {s.length, 0}, 90);
}

void CutAccelerator(const Spade& s) {
  if (!s.roomy()) return s.Box({7.5f, 5});
  // The sizes are fixed and ignore `length`. The circle below reaches x = -1.8 and so overlaps the
  // start of this line at -2, leaving no sand between them.
  s.Line({-2, 0}, {2.8f, 0}, 2.6f);
  s.Round(4.2f, {-6, 0});
}

void CutPinkBall(const Spade& s) {
  if (s.record.ballRadius() <= 0) return s.Round(s.roomy() ? 2.5f : 2.02f);
  // At a ball radius of 2 the roomy hole is 2.5 and the snug one 2.03.
  s.Round(s.roomy() ? s.ballRadius + 0.5f : s.ballRadius * 1.01f + 0.01f);
}

void CutSpikeWall(const Spade& s) {
  // Set-up leaves the sand in place unless the wall is roomy, but a second cut always clears it.
  // At a padding of 0.1 the box spans y = 0 to 2.2, so nothing below the origin is taken.
  if (s.isRecut || s.roomy()) s.PaddedBox({s.length, 2}, {0, 1.1f});
}

// The origin is the first drop, at the lower left.
void CutWaterBox(const Spade& s) {
  // The centre of the last drop, at the upper right. With length 6 and height 4 it is (5, 4): the
  // lines of radius 1 follow the rectangle of outer drop centres, and the 6 by 4 box clears the
  // middle.
  const Vec2 far{s.length - 1, s.height};
  s.Line({}, {far.x, 0}, 1);
  s.Line({0, far.y}, far, 1);
  s.Line({}, {0, far.y}, 1);
  s.Line({far.x, 0}, far, 1);
  s.Box({s.length, s.height}, far / 2.f);
}

void FillOutline(const Spade& s) {
  // Puts sand in where the other kinds take it out.
  if (const auto* shape = s.outline()) s.sand.FillPolygon(s.origin, *shape, 1, s.angle);
}

void CutRock(const Spade& s) {
  if (const auto* shape = s.outline()) s.sand.CutPolygonWithGap(s.origin, *shape, s.angle);
}

// What a second cut takes from the object as it lies; the rest comes from the record.
enum class Recut { Never, AsRecorded, Moved, MovedAndTurned };

// One row per kind. `cut` is a plain function pointer, so a lambda in the table must capture
// nothing and take all it needs from the `Spade`.
struct Holes {
  ObstacleType type;
  Recut recut;
  void (*cut)(const Spade&);
};

using enum ObstacleType;
using enum Recut;

// clang-format off
constexpr Holes kHoles[] = {
    {Wall, Moved, [](const Spade& s) { s.Box({s.length, kPlankThickness}); }},
    {Box, MovedAndTurned, [](const Spade& s) { s.PaddedBox(glm::max(Vec2(s.length, s.height), 1.f)); }},
    {StoneBall, Moved, [](const Spade& s) { s.Round(s.ballRadius + 0.3f); }},
    {Board, MovedAndTurned, [](const Spade& s) { s.Plank(); }},
    {Trapdoor, MovedAndTurned, CutTrapdoor},
    {CutHole, AsRecorded, CutPlainHole},
    {WaterHole, AsRecorded, CutPlainHole},
    {Bomb, Moved, [](const Spade& s) { s.RaisedRound(s.ballRadius + 0.6f, 0.6f); }},
    {Star, Moved, [](const Spade& s) { s.RaisedRound(2.6f, 0.6f); }},
    {SeeSaw, MovedAndTurned, CutSeeSaw},
    {Turbine, AsRecorded, [](const Spade& s) { s.Round(3.6f); }},
    {Bumper, MovedAndTurned, [](const Spade& s) { s.Box({s.length, 2}, {0, 0.5f}); }},
    {Cross, MovedAndTurned, CutCross},
    {StoneBox, MovedAndTurned, [](const Spade& s) { s.PaddedBox(Vec2(s.length)); }},
    {ArcWall, AsRecorded, CutArcWall},
    {PowerUp, Moved, [](const Spade& s) { s.Round(GameGlobals::ballHoleRadiusPadding + 2); }},
    {Coin, Moved, [](const Spade& s) { s.Round(1.3f); }},
    {Cog, MovedAndTurned, CutCog},
    {Balloon, Moved, CutBalloon},
    {FireBall, Never, [](const Spade& s) { s.Round(s.ballRadius + 0.6f); }},
    {IceBox, Never, [](const Spade& s) { s.PaddedBox({s.length, s.height}); }},
    {Sledgehammer, Never, CutSledgehammer},
    {Accelerator, Never, CutAccelerator},
    {PinkBall, Never, CutPinkBall},
    {Belt, Moved, [](const Spade& s) { s.Line({-s.length / 2, 0}, {s.length / 2, 0}, s.height / 4); }},
    {SpikeBall, Moved, [](const Spade& s) { s.Round(s.roomy() ? 2.5f : 2.11f); }},
    {SpikeBall2, AsRecorded, [](const Spade& s) { s.Round(s.record.ballRadius() + (s.roomy() ? 0.5f : 0.1f)); }},
    {SpikeWall, AsRecorded, CutSpikeWall},
    {WaterBox, Never, CutWaterBox},
    {Sand, Never, FillOutline},
    {ScratchBox, Never, FillOutline},
    {Hole, Moved, [](const Spade& s) { s.Outline(); }},
    {Rock, Never, CutRock},
    {BreakableWall, Moved, [](const Spade& s) { s.Box({s.length * 1.02f, s.height * 1.18f}, {}, 0, true); }},
    {Hoop, Moved, [](const Spade& s) { s.Round(4); }},
};
// clang-format on

const Holes* HolesOf(const Obstacle& record) {
  const auto* found = std::ranges::find(kHoles, record.type, &Holes::type);
  // A kind without a row, such as Peg, gives null, and both callers then cut nothing.
  return found == std::end(kHoles) ? nullptr : found;
}

}  // namespace

void CutHolesAtSetUp(const ObstacleScript& obstacle, float padding) {
  const Obstacle& record = *obstacle.obstacle;
  if (const Holes* holes = HolesOf(record)) {
    // Place and angle come from the record, not from the node.
    holes->cut({obstacle.node(), record, record.pos, record.rotation, padding, /*isRecut=*/false});
  }
}

void CutHolesAgain(const ObstacleScript& obstacle) {
  const Obstacle& record = *obstacle.obstacle;
  const Holes* holes = HolesOf(record);
  if (!holes || holes->recut == Never) return;
  const Node& object = obstacle.node();
  // A Board that has moved and tilted is cut where it now lies and at its present angle. A Star,
  // listed as Moved, uses its present place with the recorded angle, and a Turbine takes both from
  // the record.
  const Vec2 origin = holes->recut == AsRecorded ? record.pos : XY(object.position());
  const float angle = holes->recut == MovedAndTurned ? object.angle() : record.rotation;
  holes->cut({object, record, origin, angle, kRecutPadding, /*isRecut=*/true});
}

}  // namespace scoopwell
