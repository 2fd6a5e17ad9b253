/*
 * Builds obstacles by playing levels that contain them, then probes the sand with physics point
 * queries and looks at the objects made from the records. Holes are checked by pairs of points,
 * one that must be open and one that must still be sand, so that a hole of the wrong size, place
 * or angle shows. Other tests cover records that are old, too new, impossible or without size.
 */
#include "core/obstacles/obstacle_setup.h"

#include "core/layer_number.h"
#include "core/level/level_builder.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/physics.h"
#include "play/obstacles/obstacle_script.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

class ObstacleSetupTest : public LevelFixture {
 protected:
  void PlayWith(const std::vector<Obstacle>& obstacles) {
    // The ball and its cup stand high up and to the sides, so their holes stay clear of the points
    // probed around the obstacles.
    Play(LevelWith({{.startPos = {9, 50}, .basketPos = {31, 50}}}, obstacles));
  }
  static Obstacle& record(int index) { return *game().levelData->obstacles.at(index); }
  // Gives null when nothing was built for the record. The index counts in the level's list as it
  // stands after building.
  static ObstacleScript* object(int index) { return game().obstacles().Find(record(index)); }
  static bool IsSand(Vec2 point) {
    // The mask limits the query to sand, so an obstacle's own collider at that point does not
    // count.
    return Physics::Get().OverlapPoint(point, MaskOf(LayerNumber::Sand));
  }
};

TEST_F(ObstacleSetupTest, EveryKindIsBuiltWithAllItsArt) {
  for (int kind = 0; kind < CountOf<ObstacleType>(); ++kind) {
    const auto type = static_cast<ObstacleType>(kind);
    PlayWith({{.type = type}});
    EXPECT_NE(object(0), nullptr) << NameOf(type);
    Drive("wait 0.2\nexpect missing/count = 0");
  }
}

TEST_F(ObstacleSetupTest, HolesTurnWithTheirObstacle) {
  // Each stands at (20, 20) and points up. Offsets are from there.
  struct Case {
    Obstacle obstacle;
    Vec2 open, sand;
  };
  // An upright wall of length 12 reaches 6 up, and its edge must lie between 0.5 and 0.7 from the
  // middle. Had its hole not turned, (0.5, 5.9) would still be sand.
  for (Case test : std::vector<Case>{
           {{.type = Wall, .length = 12}, {0.5f, 5.9f}, {0.7f, 5.9f}},
           {{.type = Bomb}, {0, 3.6f}, {0, -2.6f}},
           {{.type = Trapdoor}, {0.1f, 3.7f}, {0.1f, -3.7f}},
           {{.type = SeeSaw, .length = 10, .offset = 0.2f}, {0.1f, 8}, {0.1f, -2.3f}},
           {{.type = Cross, .length = 10, ._ballRadius = 2}, {3.3f, 3.3f}, {3.8f, 3.8f}},
           {{.type = Cog, .length = 14}, {4.5f, 4.5f}, {5.5f, 2.3f}},
           {{.type = Bumper, .length = 30}, {-1.4f, 11.9f}, {-1.4f, 12.2f}},
           {{.type = Balloon, .radius = 1, .version = 3}, {2.5f, 0.1f}, {-2.2f, 0.1f}},
           {{.type = Sledgehammer}, {2.5f, 6}, {2.5f, -6}},
           {{.type = Accelerator}, {0.1f, -10}, {0.1f, 5.6f}},
           {{.type = CutHole, .length = 0, .radius = 1}, {0.1f, 0.8f}, {0.1f, 1.2f}},
       }) {
    // Set before the level is played, because the holes are cut while it is being built.
    test.obstacle.rotation = 90;
    PlayWith({test.obstacle});
    EXPECT_FALSE(IsSand(test.obstacle.pos + test.open)) << NameOf(test.obstacle.type);
    EXPECT_TRUE(IsSand(test.obstacle.pos + test.sand)) << NameOf(test.obstacle.type);
  }
}

TEST_F(ObstacleSetupTest, RebuiltSandIsCutAroundThingsAsTheyLieNow) {
  PlayWith({{.type = Board, .pos = {20, 10}, .length = 10}, {.type = IceBox, .pos = {20, 35}}});
  object(0)->node().SetPosition2D({20.5f, 22});
  object(0)->node().SetAngle(90);
  // The sand has to be made whole first and cut afterwards, as the other order would fill the
  // holes again.
  game().sand().SetupSandPolys(*game().levelData);
  game().obstacles().MakeHolesInSandForAllObstaclesAndBalls();
  // The upright board is centred at y = 22 and reaches 5 up, to 27, so 26.5 is open. Its old place
  // at y = 10 is sand again, the ball's hole is cut anew, and the ice box gets none.
  EXPECT_FALSE(IsSand({20.5f, 26.5f}));
  EXPECT_FALSE(IsSand({9, 50}));
  EXPECT_TRUE(IsSand({20.5f, 10}));
  EXPECT_TRUE(IsSand({20.5f, 35}));
}

TEST_F(ObstacleSetupTest, OldBalloonsAreMigratedAndNewerRecordsAskForAnUpdate) {
  PlayWith({{.type = Balloon, .radius = 3.5f, .version = 2},
            {.type = SpikeBall, .pos = {10, 10}, .version = 9}});
  // Migration rewrites the record itself: the radius of 3.5 becomes 1, the special flag is set and
  // the version goes to 3.
  EXPECT_EQ(record(0), (Obstacle{.type = Balloon, .radius = 1, .special = true, .version = 3}));
  EXPECT_EQ(object(0)->node().name(), "Balloon2");
  // Version 9 of a spike ball asks for nothing, while version 4 of a balloon does, so a version is
  // judged by its kind.
  EXPECT_FALSE(game().builder().updateRequired);

  PlayWith({{.type = Balloon, .version = 4}});
  EXPECT_EQ(game().builder().updateInfo, "Balloon v4");
  // The reason follows the translated text.
  Drive("expect texts has \"App Store. Balloon v4\" 1");
}

TEST_F(ObstacleSetupTest, TheLevelPlaysOnWithoutWhatCannotBeBuilt) {
  // Two unknown kinds and a belt of negative height are left out. The stone ball's negative radius
  // does not stop it, and it is built at scale 1.
  PlayWith({{.type = ObstacleType(45)},
            {.type = ObstacleType(-1)},
            {.type = Belt, ._height = -2},
            {.type = StoneBall, .pos = {10, 10}, ._ballRadius = -3}});
  Drive("expect obstacles/active = [false,false,false,true]");
  // The three records left out stand at the default (20, 20), and no hole may be cut for something
  // that is not there.
  EXPECT_TRUE(IsSand({20.1f, 20.1f}));
  // Recorded solutions still find it.
  EXPECT_EQ(object(3)->index, 3);
  EXPECT_EQ(object(3)->node().scale().x, 1);
}

// A record of no size is built as its kind's set-up makes it, and keeps what it says.
TEST_F(ObstacleSetupTest, WhatHasNoSizeIsStillBuilt) {
  PlayWith({{.type = Box, .pos = {20, 30}, .length = 0},
            {.type = Wall, .pos = {20, 20}, .length = 0},
            {.type = SeeSaw, .pos = {10, 20}, .length = 0},
            {.type = ArcWall, .pos = {30, 20}, .radius = 0},
            {.type = IceBox, .pos = {30, 40}, .length = 0}});
  ASSERT_NE(object(0), nullptr);
  // A box is never less than one unit each way.
  EXPECT_EQ(object(0)->node().scale(), Vec3(1, 1, 0));
  // The hole goes with the size the box is built at, not the 0 in its record, and its corner lies
  // between 0.5 and 0.7 from the centre.
  EXPECT_FALSE(IsSand({20.5f, 30.5f}));
  EXPECT_TRUE(IsSand({20.7f, 30.7f}));
  for (int i = 1; i < 5; ++i) EXPECT_NE(object(i), nullptr) << NameOf(record(i).type);
  Drive("wait 0.5");
  // Read after half a second of play, to show that neither building nor running writes the
  // substitute sizes back into the records.
  EXPECT_EQ(record(0).length, 0);
  EXPECT_EQ(record(3).radius, 0);
  EXPECT_EQ(record(4).length, 0);
}

}  // namespace
}  // namespace scoopwell
