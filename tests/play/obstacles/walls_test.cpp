/*
 * Runs the solid, loose and sand-shaping obstacles through real play: balls roll, bounce and die
 * on walls, markers add or remove sand, loose things fall and return. Most tests carve open space
 * with kRoom or a cut, act, then poll the ball or the obstacle. The band test stands apart and
 * checks the geometry of an outline by itself, and the last test feeds in degenerate shapes to see
 * that play goes on.
 */
#include "core/geometry/band.h"
#include "core/math/qb_math.h"
#include "platform/base/package.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/animator.h"
#include "play/obstacles/heavy_button_script.h"
#include "play/obstacles/loose_things_fixture.h"
#include "play/obstacles/walls/spike_wall_script.h"
#include "screens/game/game_view.h"
#include "screens/menu/main_view.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

// An open space from at least x = 7 to 33 and y = 18 to 46, so that a ball can fall and roll
// without any digging.
const Obstacle kRoom{.type = CutHole, .pos = {20, 32}, .length = 26, .radius = 1, ._height = 28};

class WallsTest : public LooseThingsFixture {};

TEST(BandTest, KeepsItsWidthRoundCornersAndSurvivesPointsThatCoincide) {
  // The first point is doubled, which gives a stretch of no length and no direction. The line is
  // 20 long and the band 1 wide, so the area must be 20 whatever the step.
  const std::vector<Vec2> corner{{0, 0}, {0, 0}, {10, 0}, {10, 10}};
  for (const float step : {0.2f, 0.7f, 20.f}) {
    const std::vector<Vec2> outline = Band::Along(SplineThrough(corner, 0, step)).Outline(0.5f);
    EXPECT_NEAR(QBMath::PolygonArea(outline), 20, 0.01f) << "in steps of " << step;
    for (const Vec2& point : outline) {
      // Inside the corner a point must keep almost the full half width, 0.5, from both legs; a
      // fold would bring it closer.
      const bool insideTheBend = point.x < 10 && point.y > 0;
      EXPECT_TRUE(!insideTheBend || std::min(point.y, 10 - point.x) > 0.49f) << "it is folded";
    }
  }
  const std::vector<Vec2> dot{{1, 1}, {1, 1}};
  EXPECT_TRUE(Band::Along(SplineThrough(dot, 0.25f, 1)).Outline(0.5f).empty());
}

// Each leads down to the right, from under (14, 36) to beyond x = 22, above y = 26.
TEST_F(WallsTest, ABallRollsAlongEveryKindOfWall) {
  const std::vector<Vec2> bend{{-8, 3}, {0, -1}, {8, -2}};
  const Obstacle slope{.pos = {20, 30}, .length = 16, .rotation = -15};
  const std::vector<Obstacle> ramps[] = {
      {slope},
      {{.type = BreakableWall, .pos = {20, 30}, .length = 16, .rotation = -15, ._height = 2}},
      {{.type = ArcWall, .pos = {21, 38}, .length = 130, .rotation = 180, .radius = 11}},
      {{.type = SplineWall, .pos = {20, 30}, .offset = 1, .path = bend}},
      {{.type = Ground, .pos = {20, 30}, .path = {{-8, 3}, {8, -2}, {8, -4}, {-8, -4}}}},
      {{.type = Board, .pos = {20, 30}, .length = 16, .rotation = -15},
       {.type = Nails, .pos = {20, 30}}},
      {{.type = SplineBoard, .pos = {20, 30}, .offset = 1, .path = bend},
       {.type = Peg, .pos = {20, 29}},
       {.type = Peg, .pos = {27.6f, 28.04f}}},
  };
  // Copied, not referenced, because the room is added to it.
  for (std::vector<Obstacle> level : ramps) {
    SCOPED_TRACE(NameOf(level[0].type));
    level.push_back(kRoom);
    PlayWith(level, {14, 36});
    ASSERT_TRUE(Eventually(4, [] { return ball().node().position().x > 22; }));
    // Still above 29 beyond x = 22, so it went along the wall and did not drop past it. Negative
    // spin is clockwise, the way a ball rolls to the right.
    EXPECT_GT(ball().node().position().y, 29);
    EXPECT_LT(ball().rigidBody->angularVelocity(), -30) << "it rolls";
  }
}

TEST_F(WallsTest, TheLevelSetsHowHighABallBouncesOffAWall) {
  for (const auto& [bounciness, rises] : {std::pair{0.1f, false}, std::pair{0.9f, true}}) {
    LevelData level = LevelWith({{.startPos = {20, 42}, .basketPos = kCup}},
                                {{.pos = {20, 30}, .length = 10}, kRoom});
    level.physicsSettings.wallBounciness = bounciness;
    Play(level);
    // Moving upwards means it has already struck the wall, so the height is judged after the
    // bounce and not during the fall from 42.
    ASSERT_TRUE(Eventually(2, [] { return ball().rigidBody->velocity().y > 0.5f; }));
    EXPECT_EQ(Eventually(1, [] { return ball().node().position().y > 37; }), rises);
  }
}

TEST_F(WallsTest, ASpikeWallKillsOnItsSpikedSideOnly) {
  // At 0 the spikes face up towards the falling ball, at 180 they face away.
  for (const auto& [rotation, kills] : {std::pair{180.f, false}, std::pair{0.f, true}}) {
    PlayWith({{.type = SpikeWall, .pos = {20, 30}, .length = 4.5f, .rotation = rotation}, kRoom},
             {20, 38});
    EXPECT_EQ(thing<SpikeWallScript>().container->childCount(), 5);
    EXPECT_EQ(Eventually(2, [] { return !ball().node().active(); }), kills);
  }
}

TEST_F(WallsTest, PilesAddSandAndHolesTakeItAndNeitherIsInTheWay) {
  struct Case {
    Obstacle marker;
    float added;
  };
  // The board starts full, so sand can only be added where something has made room. The pocket is
  // 14 by 14 and holds either pile.
  const Obstacle pocket{
      .type = Hole, .pos = {14, 30}, .path = {{7, 7}, {-7, 7}, {-7, -7}, {7, -7}}};
  PlayWith({pocket});
  const float before = game().sand().TotalArea();
  for (const auto& [marker, added] :
       {Case{{.type = Sand, .pos = {14, 30}}, 100}, Case{{.type = ScratchBox, .pos = {14, 30}}, 98},
        Case{{.type = Hole, .pos = {14, 14}, .rotation = 30}, -100},
        Case{{.type = CutHole, .pos = {14, 14}, .length = 6, .radius = 2}, -24 - 4 * kPi}}) {
    SCOPED_TRACE(NameOf(marker.type));
    PlayWith({pocket, marker});
    EXPECT_NEAR(game().sand().TotalArea() - before, added, 1);
    // The marker only shapes the sand and is not drawn in play.
    EXPECT_FALSE(thing(1).node().Get<MeshRenderer>()->running());
    Clear(marker.pos + Vec2(0, 8), marker.pos - Vec2(0, 5));
    // The ball starts 8 above the centre of the marker and must pass 4 below it, which it could
    // not do if the marker were solid.
    ball().rigidBody->SetPosition(marker.pos + Vec2(0, 8));
    const float below = marker.pos.y - 4;
    EXPECT_TRUE(Eventually(2, [&] { return ball().node().position().y < below; }));
  }
}

TEST_F(WallsTest, APileStaysForTheBasketballGameToRefill) {
  LevelData level =
      LevelWith({{.startPos = {32, 50}, .basketPos = kCup}}, {{.type = Sand, .pos = {14, 30}}});
  level.levelType = LevelType::basketball;
  Play(level);
  EXPECT_TRUE(thing().inPlay());
  Clear({14, 30}, {15, 30});
  game().sand().RespawnSandObstacle(&thing());
  EXPECT_TRUE(IsSand({14, 30}));
}

TEST_F(WallsTest, ABallThatSlowsDownInAFailTriggerPointsToTheRestartButton) {
  const auto alerted = [] { return GameView::instance->restartButtonAnim->state() == "Alert"; };
  PlayWith({{.type = TriggerFail, .pos = {20, 33}, .length = 4},
            {.type = TriggerFail, .pos = {20, 19}, .length = 4},
            kRoom},
           {20, 43});
  // By now the ball has passed the upper trigger at speed. The lower one lies near the floor of
  // the room, where it slows down.
  ASSERT_TRUE(Eventually(2, [] { return ball().node().position().y < 26; }));
  EXPECT_FALSE(alerted()) << "it only fell through";
  EXPECT_TRUE(Eventually(0.8f, alerted));
}

TEST_F(WallsTest, LooseThingsFallLandAndArePutBackByPauseAndUndo) {
  for (const ObstacleType type :
       {Board, SplineBoard, Box, StoneBox, IceBox, Rock, HeavyButton, Logo_scoop, Logo_well}) {
    SCOPED_TRACE(NameOf(type));
    // The signs cut no hole of their own.
    const bool isSign = type == Logo_scoop || type == Logo_well;
    PlayWith(
        {{.type = type, .pos = {20, 30}},
         {.type = CutHole, .pos = {20, 30}, .length = 22, .radius = 0, ._height = isSign * 7.2f}});
    Drive("wait 1");
    const Vec2 home = body().position();
    EXPECT_LT(glm::distance(home, Vec2(20, 30)), 0.4f) << "it rests in its hole";
    Checkpoint();

    // A box 24 wide and 14 high around y = 27 has its floor at 20, so whatever falls should come
    // to rest a little above that, within 22 plus or minus 2.
    game().sand().CutBoxHoleAt({20, 27}, {24, 14}, 0);
    Drive("wait 0.3");
    game().PausePhysics(true);
    const Vec2 held = body().position();
    Drive("wait 0.5");
    EXPECT_EQ(body().position(), held);
    game().ResumePhysics();
    // No frame has run since the resume, so this speed is the one it had before the pause.
    EXPECT_LT(body().velocity().y, -7);
    Drive("wait 1.5");
    EXPECT_NEAR(body().position().y, 22, 2);

    Undo();
    Drive("wait 0.5");
    EXPECT_LT(glm::distance(body().position(), home), 0.1f);
    EXPECT_TRUE(thing().inPlay());
  }
}

// For a beginner outside the skin cohorts: no skins button, and no insane one.
TEST_F(WallsTest, TheBarsOfButtonsThatTheMenuLacksAreLeftOut) {
  std::vector<Obstacle> bars;
  // Gives five bars, at y = 10, 19, 28, 37 and 46.
  for (float y = 10; y < 55; y += 9) bars.push_back({.type = HeavyButton, .pos = {16, y}});
  PlayWith(bars);
  for (int i = 0; i < 5; ++i) {
    const bool leftOut = i == 1 || i == 4;
    EXPECT_EQ(thing(i).inPlay(), !leftOut) << i;
    // A bar that is left out must not cut its hole either, so its place is still sand.
    EXPECT_EQ(IsSand(bars[i].pos), leftOut) << i;
  }
}

TEST_F(WallsTest, ABarOfButtonsIsWhollyADarkerShadeOfItsButton) {
  PlayWith({{.type = HeavyButton, .pos = {16, 10}}});
  const auto& bar = *thing().node().Get<HeavyButtonScript>();
  const Color shade = MainView::instance->GetButtonColor(bar.buttonIndex) * 0.7f;
  for (Node* part : {bar.leftCylinder, bar.rightCylinder, bar.midCube}) {
    EXPECT_EQ(part->Get<MeshRenderer>()->material().color, shade) << part->name();
  }
}

TEST_F(WallsTest, TheLevelPlaysOnWithShapesThatAreTooSmallOrTooLarge) {
  std::vector<Obstacle> odd;
  for (const ObstacleType type : {Wall, Board, Box, StoneBox, IceBox, ArcWall, SpikeWall,
                                  BreakableWall, CutHole, TriggerFail, HeavyButton}) {
    // Negative, zero and nearly zero sizes, for the types whose shape comes from length or radius.
    for (const float size : {-3.f, 0.f, 0.001f}) {
      odd.push_back({.type = type, .pos = {14, 30}, .length = size, .radius = size});
    }
  }
  odd.push_back({.type = ArcWall, .pos = {14, 30}, .length = 1e9f});
  for (const ObstacleType type : {Ground, SplineWall, SplineBoard, Rock, Sand, Hole}) {
    // In turn: a single point, three points in one place, a line out and back with no area, and a
    // loop that crosses itself so that its two halves cancel.
    for (const std::vector<Vec2>& path : {std::vector<Vec2>{{1, 1}},
                                          {{1, 1}, {1, 1}, {1, 1}},
                                          {{0, 0}, {4, 0}, {0, 0}},
                                          {{0, 0}, {4, 4}, {4, 0}, {0, 4}}}) {
      odd.push_back({.type = type, .pos = {14, 14}, .offset = 1, .path = path});
    }
  }
  PlayWith(odd);
  // The picture makes the odd shapes go through drawing as well as physics.
  Drive("wait 0.5\nshot " + folder.PathOf("odd.png"));
  EXPECT_TRUE(package::Missing().empty());
  // The odd shapes are placed around x = 14, so the ball can still be dug down to the cup, which
  // must take it within 8 seconds.
  Drive("dig 32,50 31,6\nuntil ballsLeft 0 8");
}

}  // namespace
}  // namespace scoopwell
