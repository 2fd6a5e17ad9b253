/*
 * Checks how level records fill in, migrate, copy and rescale their values. Several getters derive
 * a result from another field when their own is unset, so the tests compare raw fields with
 * getters.
 */
#include "core/model/level_data.h"

#include <gtest/gtest.h>

namespace scoopwell {
namespace {

TEST(ObstacleTest, AnUnsetHeightFollowsTheLengthExceptInHoles) {
  Obstacle wall{.length = 7};
  EXPECT_EQ(wall.height(), 7);
  wall.SetHeight(0);
  EXPECT_EQ(wall.length, 0);

  // A hole keeps its two sizes apart, so a height of 0 leaves its length at 7, whereas the wall's
  // length went to 0 as well.
  Obstacle hole{.type = ObstacleType::CutHole, .length = 7, ._height = 3};
  hole.SetHeight(0);
  EXPECT_EQ(hole.height(), 0);
  EXPECT_EQ(hole.length, 7);
}

TEST(ObstacleTest, TheOldSpecialFlagBecomesTheBreakableBitWhenFirstRead) {
  Obstacle old{.special = true};
  EXPECT_FALSE(old.round());
  // Reading round() must not migrate the record. The old flag counts once breakable() is read, and
  // adding round then gives both bits, 3.
  EXPECT_EQ(old.specialBit, Obstacle::kBitsNotSet);
  EXPECT_TRUE(old.breakable());
  old.SetRound(true);
  EXPECT_EQ(old.specialBit, 3);
  old.SetBreakable(false);
  EXPECT_FALSE(old.breakable());
  EXPECT_TRUE(old.round());
}

TEST(ObstacleTest, ADuplicateSpellsOutItsSizes) {
  const Obstacle copy = Obstacle{.type = ObstacleType::Bomb, .length = 9}.Duplicate();
  EXPECT_EQ(copy._height, 9);
  EXPECT_EQ(copy._ballRadius, 2.5f);
  EXPECT_EQ(copy.specialBit, Obstacle::kBitsNotSet);
}

TEST(LevelDataTest, RescalingMovesAboutTheCentreLineAndSparesSmallThings) {
  LevelData level;
  // Returns a copy of the level's own pointer, so the test sees the very object that Rescale
  // changes.
  const auto add = [&](const Obstacle& o) { return level.obstacles.emplace_back(new Obstacle(o)); };
  const auto wall = add({.pos = {28, 16}, .length = 8});
  const auto small = add({.type = ObstacleType::Balloon, .length = 3, .radius = 1});
  const auto bomb = add({.type = ObstacleType::Bomb});
  level.ballItems.emplace_back(new BallItem{.startPos = {12, 40}, .basketPos = {20, 4}});

  // The factor is 6 / 8 = 0.75, about x = 20 and y = 0: (28, 16) goes to (20 + 8 * 0.75, 12) =
  // (26, 12). The small balloon keeps its sizes.
  level.Rescale(8, 6);

  EXPECT_EQ(wall->pos, Vec2(26, 12));
  EXPECT_EQ(wall->length, 6);
  EXPECT_EQ(wall->height(), 4.5f);
  EXPECT_EQ(Vec3(small->length, small->radius, small->ballRadius()), Vec3(3, 1, 1.8f));
  EXPECT_EQ(bomb->ballRadius(), 1.875f);
  EXPECT_EQ(level.ballItems[0]->startPos, Vec2(14, 30));
  EXPECT_EQ(level.ballItems[0]->basketPos, Vec2(20, 3));
}

}  // namespace
}  // namespace scoopwell
