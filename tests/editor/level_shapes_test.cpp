/*
 * Checks mirroring and row shifting on a level built in memory, without starting the app. Both
 * functions change the level in place, so each test compares it with a second, untouched one.
 */
#include "editor/level_shapes.h"

#include <gmock/gmock.h>

#include "core/game_globals.h"
#include "core/model/level_data.h"

namespace scoopwell {
namespace {

// Builds new records on each call. They are held by shared pointers, so two calls give levels that
// can be changed independently.
LevelData UnevenLevel() {
  LevelData level;
  level.zoomToFit = 6;
  for (auto [type, x, rotation, length] : {std::tuple{ObstacleType::Turbine, 12.f, 30.f, 6.f},
                                           {ObstacleType::ArcWall, 25.f, 10.f, 90.f},
                                           {ObstacleType::Wall, 31.f, 45.f, 8.f}}) {
    auto o = std::make_shared<Obstacle>();
    o->type = type;
    o->pos = {x, 20};
    o->rotation = rotation;
    o->length = length;
    level.obstacles.push_back(o);
  }
  auto ball = std::make_shared<BallItem>();
  ball->startPos = {14, 45};
  ball->basketPos = {27, 30};
  level.ballItems.push_back(ball);
  for (std::size_t i = 0; i < level.soilItems.size(); ++i) level.soilItems[i] = i % 3 == 0;
  return level;
}

TEST(LevelShapesTest, MirroringTwiceGivesTheLevelBack) {
  const LevelData original = UnevenLevel();
  LevelData level = UnevenLevel();
  MirrorLevel(level);
  // Positions mirror across a width of 40: 40 - 12 = 28. The turbine's angle changes sign, the
  // wall's becomes 180 - 45 = 135, and the arc also takes off its length: 180 - 10 - 90 = 80.
  EXPECT_FLOAT_EQ(level.obstacles[0]->pos.x, 28);
  EXPECT_FLOAT_EQ(level.obstacles[0]->rotation, -30);
  EXPECT_FLOAT_EQ(level.obstacles[1]->rotation, 80);
  EXPECT_FLOAT_EQ(level.obstacles[2]->rotation, 135);
  EXPECT_FLOAT_EQ(level.ballItems[0]->basketPos.x, 13);
  EXPECT_NE(level.soilItems, original.soilItems);
  MirrorLevel(level);
  for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
    EXPECT_EQ(*level.obstacles[i], *original.obstacles[i]) << "obstacle " << i;
  }
  EXPECT_EQ(*level.ballItems[0], *original.ballItems[0]);
  EXPECT_EQ(level.soilItems, original.soilItems);
}

TEST(LevelShapesTest, MovingUpAndDownAgainKeepsAllButTheTopRow) {
  const LevelData original = UnevenLevel();
  LevelData level = UnevenLevel();
  MoveLevelRows(level, 1);
  EXPECT_FLOAT_EQ(level.ballItems[0]->startPos.y, 51);
  MoveLevelRows(level, -1);
  EXPECT_EQ(*level.ballItems[0], *original.ballItems[0]);
  EXPECT_EQ(*level.obstacles[2], *original.obstacles[2]);
  constexpr int columns = GameGlobals::soilColumns;
  const int top = GameGlobals::soilRows - 1;
  for (int cell = 0; cell < top * columns; ++cell) {
    EXPECT_EQ(level.soilItems[cell], original.soilItems[cell]) << "cell " << cell;
  }
  // With rows A, B, C, D from the bottom, moving up pushes D out and puts C on top. Moving down
  // restores A, B, C, and the top row keeps its C.
  for (int c = 0; c < columns; ++c) {
    EXPECT_EQ(level.soilItems[top * columns + c], original.soilItems[(top - 1) * columns + c]);
  }
}

}  // namespace
}  // namespace scoopwell
