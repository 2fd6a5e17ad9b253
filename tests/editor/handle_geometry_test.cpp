/*
 * Checks the arithmetic behind the knobs that the level editor puts on an obstacle, without
 * starting the game. Record makes an obstacle at (20, 30), and Dragged fills in a KnobGrab by
 * hand, calls DragKnob once and returns the changed copy, which the tests compare with numbers
 * worked out beforehand. The remaining tests call the snapping, pivot, outline and knob-choice
 * functions directly. Each case builds its own obstacle, so no state passes from one to the next.
 */
#include "editor/handle_geometry.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace scoopwell {
namespace {

// Fields not set here keep the defaults of Obstacle, and the size table counts on that: the radius
// of 3 it expects for a wall is never assigned.
Obstacle Record(ObstacleType type, float length = 8, float rotation = 0) {
  Obstacle o;
  o.type = type;
  o.pos = {20, 30};
  o.length = length;
  o.rotation = rotation;
  return o;
}

// Presses the knob where it stands and drags it by `by` board units over `seconds`.
Obstacle Dragged(Obstacle o, Knob knob, Vec2 at, Vec2 by, bool grid, bool shift = false,
                 int point = 0) {
  // The press lands exactly on the knob, so no offset between finger and knob enters the result.
  // The grab holds the obstacle as it was before the drag.
  KnobGrab grab{.knob = knob, .point = point, .grabbedAt = at, .knobAt = at, .start = o};
  DragKnob(o, grab, at + by, 1, grid, shift);
  return o;
}

TEST(HandleGeometryTest, PositionsSnapToTheGridAndShift) {
  struct Case {
    bool grid;
    bool shift;
    Vec2 in;
    Vec2 out;
  };
  // Grid alone snaps to whole units, grid with Shift to halves (20.3 gives 20.5), Shift alone to
  // whole units again, and with neither the position is kept to hundredths.
  for (auto [grid, shift, in, out] :
       {Case{true, false, {20.4f, 29.6f}, {20, 30}}, Case{true, true, {20.3f, 29.8f}, {20.5f, 30}},
        Case{false, true, {20.6f, 29.2f}, {21, 29}},
        Case{false, false, {20.123f, 29.456f}, {20.12f, 29.46f}},
        // Halves go to the even neighbour.
        Case{true, false, {20.5f, 31.5f}, {20, 32}}}) {
    const Vec2 snapped = SnapPosition(in, grid, shift);
    EXPECT_NEAR(snapped.x, out.x, 1e-4) << grid << shift << " " << in.x;
    EXPECT_NEAR(snapped.y, out.y, 1e-4) << grid << shift << " " << in.y;
  }
}

TEST(HandleGeometryTest, SizeKnobsKeepToTheirStepsAndLimits) {
  using enum ObstacleType;
  struct Case {
    ObstacleType type;
    Knob knob;
    Vec2 by;
    bool grid;
    float length, height, radius, ballRadius;
  };
  // Width knobs sit on the edge, half the width out, and count twice; a trapdoor's at the free
  // end of its door, once. Scale and radius knobs follow the distance from the centre.
  for (const Case& c : {
           // An edge pulled out by 1.3 widens the wall by 2.6: 8 becomes 10.6, which is 11 on the
           // grid, while 1.234 gives 10.468, kept as 10.47 off it. The trapdoor counts its pull
           // once, so 9.3 becomes 9. Limits differ by kind: the bumper's 2 is raised to 6 and its
           // 68 lowered to 24.
           Case{Wall, Knob::Width, {1.3f, 0}, true, 11, 11, 3, 0},
           Case{Wall, Knob::Width, {1.234f, 0}, false, 10.47f, 10.47f, 3, 0},
           Case{Wall, Knob::Width, {-9, 0}, false, 0.5f, 0.5f, 3, 0},
           // The bottom of the range rounds to nothing with whole units.
           Case{Wall, Knob::Width, {-9, 0}, true, 0, 0, 3, 0},
           Case{Trapdoor, Knob::Width, {-1.3f, 0}, true, 9, 9, 3, 0},
           Case{Bumper, Knob::Width, {-3, 0}, true, 6, 6, 3, 0},
           Case{Bumper, Knob::Width, {30, 0}, true, 24, 24, 3, 0},
           Case{Box, Knob::Height, {0, 1.2f}, true, 8, 10, 3, 0},
           Case{Box, Knob::Height, {0, 30}, true, 8, 40, 3, 0},
           Case{Balloon, Knob::Scale, {1, 0}, true, 8, 8, 3, 2.7f},
           Case{StoneBall, Knob::Scale, {0.8f, 0}, true, 8, 8, 3, 2.5f},
           Case{StoneBall, Knob::Scale, {20, 0}, false, 8, 8, 3, 9},
           Case{StoneBall, Knob::Scale, {-1.4f, 0}, true, 8, 8, 3, 0.5f},
           Case{CutHole, Knob::Radius, {1.4f, 0}, true, 8, 0, 4, 0},
           Case{CutHole, Knob::Radius, {-2.9f, 0}, true, 8, 0, 1, 0},
           Case{CutHole, Knob::Radius, {-2.9f, 0}, false, 8, 0, 0.3f, 0},
           // A shaky finger leaves the radius alone.
           Case{CutHole, Knob::Radius, {0.15f, 0}, true, 8, 0, 3, 0},
       }) {
    Obstacle o = Record(c.type);
    o.SetBallRadius(c.type == Balloon ? 1.8f : (c.type == StoneBall ? 1.5f : 0));
    Vec2 at = o.pos;
    if (c.knob == Knob::Width) {
      // With no rotation a trapdoor's door reaches to the left of its hinge, so a pull towards
      // negative x lengthens it.
      at = c.type == Trapdoor ? HandleAnchor(o) - Vec2(o.length, 0) : o.pos + Vec2(o.length / 2, 0);
    }
    if (c.knob == Knob::Height) at = o.pos + Vec2(0, o.height() / 2);
    if (c.knob == Knob::Radius) at = o.pos + Vec2(o.radius, 0);
    if (c.knob == Knob::Scale) at = o.pos + Vec2(o.ballRadius(), 0);
    const Obstacle after = Dragged(o, c.knob, at, c.by, c.grid);
    const std::string label =
        fmt::format("{} {} by {},{}", NameOf(c.type), NameOf(c.knob), c.by.x, c.by.y);
    EXPECT_NEAR(after.length, c.length, 1e-3) << label;
    EXPECT_NEAR(after.height(), c.height, 1e-3) << label;
    EXPECT_NEAR(after.radius, c.radius, 1e-3) << label;
    EXPECT_NEAR(after.ballRadius(), c.ballRadius, 1e-3) << label;
    if (c.type == Trapdoor) {
      EXPECT_NEAR(glm::distance(HandleAnchor(after), HandleAnchor(o)), 0, 1e-4)
          << "a trapdoor keeps its hinge";
    }
  }
}

TEST(HandleGeometryTest, TurningKnobsSweepFromWhereTheyWereGrabbed) {
  struct Case {
    ObstacleType type;
    Knob knob;
    float rotation, length;
    float fromDegrees, toDegrees;
    bool grid;
    float wantRotation, wantLength;
  };
  using enum ObstacleType;
  // The turn is the angle swept, added to the starting value: from 100 to 143 is 43, so 10 becomes
  // 53 and the grid's steps of 5 make it 55. Sweeping from 350 to 10 counts as -340. An arc's
  // length does wrap into one full turn: 350 + 20 gives 10, and 20 - 30 gives 350.
  for (const Case& c : {
           Case{Wall, Knob::Rotate, 10, 8, 100, 143, true, 55, 8},
           Case{Wall, Knob::Rotate, 10, 8, 100, 143.333f, false, 53.33f, 8},
           // Past the right-hand side the turn is not wrapped.
           Case{Wall, Knob::Rotate, 0, 8, 350, 10, true, -340, 8},
           Case{Wall, Knob::Rotate, 10, 8, 100, 100.1f, true, 10, 8},
           Case{ArcWall, Knob::ArcLength, 0, 350, 40, 60, true, 0, 10},
           Case{ArcWall, Knob::ArcLength, 0, 20, 40, 10, false, 0, 350},
       }) {
    Obstacle o = Record(c.type, c.length, c.rotation);
    o.radius = 5;
    const Vec2 at = o.pos + o.radius * Direction(c.fromDegrees);
    const Vec2 to = o.pos + o.radius * Direction(c.toDegrees);
    const Obstacle after = Dragged(o, c.knob, at, to - at, c.grid);
    const std::string label =
        fmt::format("{} from {} to {}", NameOf(c.knob), c.fromDegrees, c.toDegrees);
    EXPECT_NEAR(after.rotation, c.wantRotation, 1e-2) << label;
    EXPECT_NEAR(after.length, c.wantLength, 1e-2) << label;
  }
}

TEST(HandleGeometryTest, APointDraggedOnATurnedPolygonLandsOnTheGrid) {
  Obstacle rock = Record(ObstacleType::Rock, 8, 90);
  rock.path = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
  // Point 2 is at local (3, -3): on the board, turned a quarter, (23, 33).
  const Vec2 at = rock.pos + Vec2(3, 3);
  const Obstacle after = Dragged(rock, Knob::Point, at, {0.7f, -0.2f}, true, true, 1);
  // 23.7, 32.8 snaps to half units: 23.5, 33; back in the polygon's own frame.
  EXPECT_NEAR(after.path[1].x, 3, 1e-4);
  // From the centre (20, 30) the snapped point is (3.5, 3) away; turning that back by 90 degrees
  // takes (x, y) to (y, -x), which is (3, -3.5).
  EXPECT_NEAR(after.path[1].y, -3.5f, 1e-4);
  EXPECT_EQ(after.path[0], rock.path[0]);
}

// Moving the pivot changes pos and shifts each path point the opposite way in the obstacle's own
// turned frame. With no rotation the pivot goes from (20, 30) to (22.5, 27), so the first point
// goes from (-3, -2) to (-5.5, 1) and still lies at (17, 28).
TEST(HandleGeometryTest, MovingThePivotKeepsTheOutlineOnTheBoard) {
  for (float rotation : {0.f, 30.f, 205.f}) {
    Obstacle rock = Record(ObstacleType::Rock, 8, rotation);
    rock.path = {{-3, -2}, {4, -2}, {1, 5}};
    const auto world = [](const Obstacle& o, Vec2 p) {
      const Vec2 r = Direction(o.rotation), u = Direction(o.rotation + 90);
      return o.pos + r * p.x + u * p.y;
    };
    Obstacle moved = rock;
    MovePivot(moved, {22.5f, 27});
    EXPECT_EQ(moved.pos, Vec2(22.5f, 27));
    EXPECT_NE(moved.path[0], rock.path[0]);
    for (std::size_t i = 0; i < rock.path.size(); ++i) {
      EXPECT_NEAR(glm::distance(world(moved, moved.path[i]), world(rock, rock.path[i])), 0, 1e-4)
          << "point " << i << " turned " << rotation;
    }
  }
}

TEST(HandleGeometryTest, OutlineKindsDrawTheirDots) {
  using enum ObstacleType;
  struct Case {
    ObstacleType type;
    float length, height, radius;
    std::size_t dots;
    float farthest;
  };
  // Distances are taken from the handle anchor. A slot 8 long with radius 1 reaches 4 + 1 = 5, and
  // a 6 by 8 rectangle has its corners at 5, half its diagonal. The wall has no dots, so its
  // farthest stays at the starting 0.
  for (const Case& c : {
           // A cut hole with no width is a circle with a gap at 0 degrees.
           Case{CutHole, 0, 0, 2, 35, 2},
           Case{CutHole, 8, 0, 1, 35, 5},
           Case{WaterHole, 0, 0, 3, 35, 3},
           Case{TriggerFail, 6, 8, 0, 16, 5},
           Case{Bomb, 8, 8, 0, 20, 10},
           // A seesaw and a cross sweep half their length, a trapdoor its whole length.
           Case{SeeSaw, 10, 1.6f, 0, 35, 5},
           Case{Cross, 6, 6, 0, 35, 3},
           Case{Trapdoor, 7, 1.6f, 0, 35, 7},
           Case{Wall, 8, 1, 3, 0, 0},
       }) {
    Obstacle o = Record(c.type, c.length);
    o.SetHeight(c.height);
    o.radius = c.radius;
    o.SetBallRadius(2);
    const std::vector<Vec2> dots = OutlineDots(o);
    EXPECT_EQ(dots.size(), c.dots) << NameOf(c.type);
    EXPECT_EQ(HasStroke(c.type), c.dots > 0) << NameOf(c.type);
    float farthest = 0;
    for (const Vec2& dot : dots) farthest = std::max(farthest, glm::distance(dot, HandleAnchor(o)));
    EXPECT_NEAR(farthest, c.farthest, 1e-3) << NameOf(c.type);
    if (c.type == CutHole && c.length == 0) {
      EXPECT_GT(dots.front().y, o.pos.y) << "the first dot is past 0 degrees";
      EXPECT_LT(dots.back().y, o.pos.y) << "the last dot is short of 360 degrees";
    }
  }
}

TEST(HandleGeometryTest, EachKindGetsTheKnobsOfItsSizes) {
  using enum ObstacleType;
  struct Case {
    ObstacleType type;
    float length, height;
    EditorHandleType handle;
  };
  // The sizes choose the handle, not the kind alone: a box with equal sides gets a single width
  // knob, one with unequal sides a height knob too, and a cut hole without width is round and
  // needs just its radius.
  for (auto [type, length, height, handle] : {
           Case{Box, 4, 4, EditorHandleType::PosRotWidth},
           Case{Box, 4, 2, EditorHandleType::PosRotWidthHeight},
           Case{CutHole, 0, 0, EditorHandleType::PosRadius},
           Case{CutHole, 6, 0, EditorHandleType::PosRotWidth},
           Case{CutHole, 6, 2, EditorHandleType::PosRotWidthHeightRadius},
           Case{Rock, 6, 6, EditorHandleType::PolygonRot},
           Case{Balloon, 6, 6, EditorHandleType::PosRotRadius},
           Case{Peg, 6, 6, EditorHandleType::Pos},
       }) {
    Obstacle o = Record(type, length);
    o.SetHeight(height);
    EXPECT_EQ(HandleTypeOf(o), handle) << NameOf(type) << " " << length << "x" << height;
  }
  // The names of the handles are no full guide to their knobs: PosRotRadius has the scale knob,
  // and PosRotWidthRadius has no width knob.
  EXPECT_TRUE(KnobsOf(EditorHandleType::PosRotRadius).scale);
  EXPECT_FALSE(KnobsOf(EditorHandleType::PosRotWidthRadius).width);
  EXPECT_TRUE(KnobsOf(EditorHandleType::PolygonRot).points);
}

}  // namespace
}  // namespace scoopwell
