/*
 * Turns pointer positions into changes of an obstacle record, and works out what can be grabbed
 * and which outline is drawn. The record's kind and sizes pick a handle type, and that type picks
 * the knobs. A drag is measured from the copy of the record taken at the press, while the results
 * go into the live record, so repeated calls do not add up. Kinds that turn about a point other
 * than their position go through the anchor functions, which must run after a new turn or length
 * is written.
 */
#include "editor/handle_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/obstacle_kinds.h"

namespace scoopwell {
namespace {

// Below this a turn or an arc is a shaky finger, in degrees.
constexpr float kTurnDeadZone = 0.2f;
// Below this a radius drag is a shaky finger, in board units.
constexpr float kRadiusDeadZone = 0.2f;
// A point follows the finger at once but counts as moved only past this, or after a while.
constexpr float kPointDeadZone = 0.1f;
constexpr float kPointDeadSeconds = 0.3f;
constexpr float kShortestWidth = 0.5f;
constexpr float kLongestWidth = 100;
constexpr float kTallestHeight = 40;
constexpr float kSmallestRadius = 0.3f;
constexpr float kLargestRadius = 30;
constexpr float kSmallestBall = 0.5f;
constexpr float kLargestBall = 9;
// A balloon's sizes go in steps of its picture's rings.
constexpr float kBalloonStep = 0.45f;
constexpr float kBumperShortest = 6;
constexpr float kBumperLongest = 24;
// A bomb's outline shows how far its blast reaches, in ball radii.
constexpr float kBlastRadii = 5;
constexpr int kBombDots = 20;
constexpr int kRoundDots = 35;

// Halves go to the even neighbour, as the stored levels were made.
float RoundTo(float value, float step) { return step * std::nearbyint(value / step); }

// Counter-clockwise from the right, from 0 up to 360.
float AngleOf(Vec2 v) {
  // The arc tangent gives -180 to 180, so straight down comes out as -90 and is returned as 270.
  const float a = std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
  return a < 0 ? a + 360 : a;
}

Vec2 Rightward(const Obstacle& o) { return Direction(o.rotation); }
Vec2 Upward(const Obstacle& o) { return Direction(o.rotation + 90); }

// The outline's width, height, corner radius and lift along the up axis, as each kind sizes it.
Vec4 StrokeSize(const Obstacle& o) {
  // A trapdoor swings about one end, so its circle has the full length as radius; a see-saw or
  // cross turns about its middle, so a length of 8 sweeps a radius of 4.
  switch (o.type) {
    case ObstacleType::Trapdoor:
      return {0, 0, o.length, 0};
    case ObstacleType::SeeSaw:
    case ObstacleType::Cross:
      return {0, 0, o.length / 2, 0};
    case ObstacleType::CutHole:
    case ObstacleType::WaterHole:
      return {o.length, o.height(), o.radius, 0};
    default:
      return {o.length, o.height(), 0, 0};
  }
}

}  // namespace

// OutlineDots draws nothing for a kind that is not listed here. A kind added here without its own
// case in StrokeSize gets a plain rectangle of its length and height, as TriggerFail does.
bool HasStroke(ObstacleType type) {
  switch (type) {
    case ObstacleType::Trapdoor:
    case ObstacleType::CutHole:
    case ObstacleType::Bomb:
    case ObstacleType::SeeSaw:
    case ObstacleType::Cross:
    case ObstacleType::WaterHole:
    case ObstacleType::TriggerFail:
      return true;
    default:
      return false;
  }
}

bool IsSweptKind(ObstacleType type) {
  return type == ObstacleType::Trapdoor || type == ObstacleType::SeeSaw ||
         type == ObstacleType::Cross;
}

bool GrowsFromCorner(ObstacleType type) { return type == ObstacleType::WaterBox; }

EditorHandleType HandleTypeOf(const Obstacle& o) {
  using enum ObstacleType;
  using T = EditorHandleType;
  if (IsPolygonKind(o.type)) return T::PolygonRot;
  switch (o.type) {
    case Wall:
    case Board:
    case SpikeWall:
    case Trapdoor:
    case SeeSaw:
    case Sledgehammer:
    case Bumper:
    case Cross:
    case Cog:
    case StoneBox:
      return T::PosRotWidth;
    case Box:
    case IceBox:
      // A box with equal sides has one size knob, and DragKnob then writes both sides, so it stays
      // square. The comparison is exact: 4 by 4.01 already gets two knobs.
      return o.height() == o.length ? T::PosRotWidth : T::PosRotWidthHeight;
    case Belt:
    case WaterBox:
    case TriggerFail:
      return T::PosRotWidthHeight;
    case StoneBall:
    case SpikeBall2:
    case Bomb:
    case FireBall:
    case PinkBall:
      return T::PosBallRadius;
    case Turbine:
    case Accelerator:
    case BreakableWall:
      return T::PosRot;
    case ArcWall:
      return T::PosRotWidthRadius;
    case Balloon:
      return T::PosRotRadius;
    case CutHole:
    case WaterHole:
      // A hole with no width and height is a plain circle, so only its radius can change. One with
      // a width but almost no height is a slot, and gets no height knob.
      if (o.length == 0 && o.height() == 0) return T::PosRadius;
      return o.height() > 0.01f ? T::PosRotWidthHeightRadius : T::PosRotWidth;
    default:
      return T::Pos;
  }
}

KnobSet KnobsOf(EditorHandleType type) {
  using T = EditorHandleType;
  switch (type) {
    case T::Pos:
      return {};
    case T::PosRot:
      return {.rotate = true};
    case T::PosRotWidth:
      return {.rotate = true, .width = true};
    case T::PosRotWidthHeight:
      return {.rotate = true, .width = true, .height = true};
    case T::PosRotWidthRadius:
      return {.rotate = true, .radius = true, .arc = true};
    case T::PosRotWidthHeightRadius:
      return {.rotate = true, .width = true, .height = true, .radius = true};
    case T::PosRotWidthOffset:
      // No kind slides along its width, so there is no offset knob.
      return {.rotate = true, .width = true};
    case T::PosBallRadius:
      // Scale and radius are different fields: the scale knob writes the ball radius, the radius
      // knob writes `radius`.
      return {.scale = true};
    case T::PosRadius:
      return {.radius = true};
    case T::PosRotRadius:
      return {.rotate = true, .scale = true};
    case T::Polygon:
      return {.points = true};
    case T::PolygonRot:
      return {.rotate = true, .points = true};
  }
  return {};
}

HandleArea HandleAreaOf(const Obstacle& o) {
  using enum ObstacleType;
  if (IsPolygonKind(o.type)) return {0, 0, 0, 0};
  switch (o.type) {
    case Wall:
    case Board:
    case SpikeWall:
      return {o.length, 1.4f, 0, 0};
    case Box:
    case IceBox:
    case WaterBox:
    case TriggerFail:
    case BreakableWall:
      return {o.length, o.height(), 0, 0};
    case StoneBall:
    case SpikeBall2:
      return {0, 0, o.ballRadius() + 0.3f, 0};
    case Bomb:
    case FireBall:
    case PinkBall:
      return {0, 0, o.ballRadius() + 0.6f, 0};
    case Trapdoor:
    case SeeSaw:
    case Sledgehammer:
      return {o.length, 1.6f, 0, 0};
    case Peg:
    case Star:
    case Coin:
    case Nails:
    case Hinge:
    case PowerUp:
      return {0, 0, 0.8f, 0};
    case CutHole:
    case WaterHole:
      return {o.length, o.height(), o.radius, 0};
    case Bumper:
      return {6, 2, 0, 0.5f};
    case Cross:
    case Cog:
      return {0, 0, o.length / 2 + 0.2f, 0};
    case StoneBox:
      return {o.length, o.length, 0, 0};
    case ArcWall:
      // Its circle is mostly the sand inside the arc: it is picked by its arc or its knob.
      return {0, 0, 0, 0};
    case Balloon:
      return {0, 0, 1.4f * o.ballRadius(), 0};
    case Belt:
      return {0, 0, 0, 0};
    case Hoop:
      return {0, 0, 3.5f, 0.85f};
    default:
      // Spiky balls, turbines, accelerators, and the heavy button and the title's signs, which
      // would otherwise have no way to be moved in the editor.
      return {0, 0, 3.6f, 0};
  }
}

HandleArea BallHandleArea(bool pink, float radius) {
  return pink ? HandleArea{0, 0, radius + 0.6f, 0} : HandleArea{0, 0, 3, 0};
}

HandleArea CupHandleArea() { return {0, 0, 3.5f, 0.85f}; }

// The corner radius widens the rectangle on each side, and the corners stay square. A hole of 4 by
// 2 with radius 1 answers up to 3 sideways and 2 up or down from its middle.
bool InHandleArea(const HandleArea& area, Vec2 local) {
  const Vec2 lifted = local - Vec2(0, area.w);
  if (area.x > 0) {
    return std::abs(lifted.x) <= area.x / 2 + area.z && std::abs(lifted.y) <= area.y / 2 + area.z;
  }
  // Without the test for a positive radius, an all-zero area would still answer at its exact
  // middle.
  return area.z > 0 && glm::length(lifted) <= area.z;
}

Vec2 HandleAnchor(const Obstacle& o) {
  if (o.type != ObstacleType::Trapdoor) return o.pos;
  // The position is the middle of the door and the hinge is its right end: at (0, 0), unturned and
  // 4 long, the hinge is at (2, 0).
  return o.pos + Rightward(o) * (o.length / 2);
}

// Moves the position by however far the anchor has strayed. If that door grows to 6, its hinge
// would be at (3, 0), so the position becomes (-1, 0) and the hinge is back at (2, 0).
void PlaceAtAnchor(Obstacle& o, Vec2 anchor) { o.pos += anchor - HandleAnchor(o); }

float PositionStep(bool grid, bool shift) {
  if (grid && shift) return 0.5f;
  return grid || shift ? 1 : 0.01f;
}

Vec2 SnapPosition(Vec2 point, bool grid, bool shift) {
  const float step = PositionStep(grid, shift);
  return {RoundTo(point.x, step), RoundTo(point.y, step)};
}

bool DragKnob(Obstacle& o, KnobGrab& grab, Vec2 board, float seconds, bool grid, bool shift) {
  // Once the pointer has moved, coming back to the pressed spot is handled like any other place,
  // so the record can return to its starting value.
  if (!grab.moved && board == grab.grabbedAt) return false;
  grab.moved = true;
  const bool snap = grid || shift;
  const Obstacle& start = grab.start;
  const Vec2 anchor = HandleAnchor(start);
  const Vec2 relative = board - anchor;
  const Vec2 grabbed = grab.grabbedAt - anchor;
  const Vec2 dragged = board - grab.grabbedAt;
  const Vec2 right = Rightward(start);
  const Vec2 up = Upward(start);
  // Both angles lie between 0 and 360, so crossing the right-hand side jumps: from 350 to 10 gives
  // -340, not 20.
  const float swept = AngleOf(relative) - AngleOf(grabbed);
  const Obstacle before = o;
  switch (grab.knob) {
    case Knob::Rotate: {
      // The dead zone holds only until it is first passed; after that, small turns near the start
      // count too.
      if (!grab.passed && std::abs(swept) < kTurnDeadZone) return false;
      grab.passed = true;
      // Not wrapped: a turn past the right-hand side adds or takes 360.
      o.rotation = RoundTo(start.rotation + swept, snap ? 5 : 0.01f);
      PlaceAtAnchor(o, anchor);
      break;
    }
    case Knob::Width: {
      // A trapdoor's knob is at the door's free end, as far from the hinge as the door is long;
      // the others sit on an edge, which moves by the drag on one side or, from the middle, on
      // both.
      const float along = glm::dot(dragged, right);
      float v = start.length + (GrowsFromCorner(o.type) ? 1 : 2) * along;
      // The free end lies opposite the right axis, so a drag to the right shortens the door. With
      // the hinge at (2, 0) and a length of 4, pulling the end from (-2, 0) to (-3, 0) gives 5.
      if (o.type == ObstacleType::Trapdoor) v = start.length - along;
      v = RoundTo(std::clamp(v, kShortestWidth, kLongestWidth), snap ? 1 : 0.01f);
      // Comes after the rounding; both limits are whole numbers, so the result still fits either
      // step.
      if (o.type == ObstacleType::Bumper) v = std::clamp(v, kBumperShortest, kBumperLongest);
      o.length = v;
      const bool hole = o.type == ObstacleType::CutHole || o.type == ObstacleType::WaterHole;
      // Asks the starting record, because the live one already has its new length: a square box
      // would no longer look square and would keep its old height. Holes are left out, since a
      // height equal to the width would turn a slot into a full hole.
      if (HandleTypeOf(start) == EditorHandleType::PosRotWidth && !hole) o.SetHeight(v);
      PlaceAtAnchor(o, anchor);
      break;
    }
    case Knob::Height: {
      const float v = start.height() + (GrowsFromCorner(o.type) ? 1 : 2) * glm::dot(dragged, up);
      o.SetHeight(RoundTo(std::clamp(v, 0.f, kTallestHeight), snap ? 1 : 0.01f));
      break;
    }
    case Knob::Radius: {
      if (!grab.passed && glm::length(dragged) < kRadiusDeadZone) return false;
      grab.passed = true;
      // Adds the change in distance rather than taking the distance itself, so a knob pressed off
      // its centre does not jump. A radius of 3, pressed 3.2 away and dragged to 4.2, becomes 4.
      const float r = start.radius + glm::length(relative) - glm::length(grabbed);
      // When snapping, the clamp comes last, so a radius of 0.4 that rounds to 0 ends at 1.
      o.radius = snap ? std::clamp(RoundTo(r, 1), 1.f, kLargestRadius)
                      : RoundTo(std::clamp(r, kSmallestRadius, kLargestRadius), 0.01f);
      break;
    }
    case Knob::Scale: {
      const float u = start.ballRadius() + glm::length(relative) - glm::length(grabbed);
      const float step = !snap ? 0.01f : (o.type == ObstacleType::Balloon ? kBalloonStep : 0.5f);
      // The clamp may leave the step: a balloon snapped to 0.45 is raised to 0.5.
      o.SetBallRadius(std::clamp(RoundTo(u, step), kSmallestBall, kLargestBall));
      break;
    }
    case Knob::ArcLength: {
      if (!grab.passed && std::abs(swept) < kTurnDeadZone) return false;
      grab.passed = true;
      float f = start.length + swept;
      // One correction is enough for a length from 0 to 360, as the sweep is less than a full turn
      // either way. It also undoes the jump: 90 with a sweep of -340 gives -250, then 110. Exactly
      // 360 is kept.
      if (f < 0) f += 360;
      if (f > 360) f -= 360;
      o.length = RoundTo(f, snap ? 5 : 0.01f);
      break;
    }
    case Knob::Point: {
      // An empty path, or an index past its end, leaves the record alone.
      if (grab.point >= std::ssize(o.path)) return false;
      if (glm::length(dragged) >= kPointDeadZone || seconds - grab.seconds >= kPointDeadSeconds) {
        grab.passed = true;
      }
      // Moves the knob's own place by the drag, which keeps the finger's offset from it. Snapping
      // happens on the board, before the point is turned into the obstacle's axes, so a turned
      // polygon still meets the grid.
      const Vec2 to = SnapPosition(grab.knobAt + dragged, grid, shift);
      const Vec2 local = to - o.pos;
      // For an obstacle at (10, 5) turned by 90, the board point (10, 7) is stored as (2, 0).
      o.path[grab.point] = {glm::dot(local, Rightward(o)), glm::dot(local, Upward(o))};
      break;
    }
  }
  // Compares with the record as this call found it, so a drag that stays within one snapping step
  // reports no change.
  return !(o == before);
}

std::vector<Vec2> OutlineDots(const Obstacle& o) {
  if (!HasStroke(o.type)) return {};
  const Vec2 p = HandleAnchor(o);
  const Vec2 right = Rightward(o);
  const Vec2 up = Upward(o);
  const auto at = [&](Vec2 q) { return p + right * q.x + up * q.y; };
  std::vector<Vec2> dots;
  if (o.type == ObstacleType::Bomb) {
    const float r = kBlastRadii * o.ballRadius();
    for (int i = 0; i < kBombDots; ++i) dots.push_back(at(r * Direction(i * 360.f / kBombDots)));
    return dots;
  }
  const Vec4 size = StrokeSize(o);
  // A hole without a corner radius falls through to the square outline below.
  if (size.z > 0) {
    static constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (int i = 1; i <= kRoundDots; ++i) {
      const Vec2 round = size.z * Direction(10.f * i);
      if (size.x > 0) {
        // The integer division gives each quarter turn its corner: dots 1 to 8 take the first, 9
        // to 17 the second, and 27 to 35 the last. A 36th dot would index past the array, so the
        // dot count must not grow without changing this.
        const Vec2 corner = kCorners[static_cast<std::size_t>(4 * i / 36)];
        dots.push_back(at(round + corner * Vec2(size.x, size.y) / 2.f));
      } else {
        dots.push_back(at(round + Vec2(0, size.w)));
      }
    }
    return dots;
  }
  static constexpr std::array<Vec2, 16> kSquare{{{0.5f, 1},
                                                 {0, 1},
                                                 {-0.5f, 1},
                                                 {-1, 1},
                                                 {-1, 0.5f},
                                                 {-1, 0},
                                                 {-1, -0.5f},
                                                 {-1, -1},
                                                 {-0.5f, -1},
                                                 {0, -1},
                                                 {0.5f, -1},
                                                 {1, -1},
                                                 {1, -0.5f},
                                                 {1, 0},
                                                 {1, 0.5f},
                                                 {1, 1}}};
  // The table is in halves of the width and height, so (1, 1) is the upper right corner.
  for (const Vec2& q : kSquare) {
    dots.push_back(at({q.x * size.x / 2, q.y * size.y / 2 + size.w}));
  }
  return dots;
}

void MovePivot(Obstacle& o, Vec2 origin) {
  const Vec2 d = origin - o.pos;
  const Vec2 shift{glm::dot(d, Rightward(o)), glm::dot(d, Upward(o))};
  // The points are about to be moved back, so a record without its own gets the default ones
  // written in first.
  if (o.path.empty()) o.path = o.GetDefaultPath();
  for (Vec2& point : o.path) point -= shift;
  // Set last, as the shift is measured from the old position. Moving the origin from (0, 0) to (1,
  // 0) on an unturned polygon makes the point (3, 0) into (2, 0), still at 3 on the board.
  o.pos = origin;
}

}  // namespace scoopwell
