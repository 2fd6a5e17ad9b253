/*
 * Turns a level into JSON text and back through one set of describing functions, which name each
 * stored field once for both directions. Reading passes through two gates: the limits given with
 * the fields as they are read, then `CheckWhole` for ranges and totals that no single field can
 * show. A level that fails either gate is dropped and the reason is logged.
 */
#include "core/model/level_text.h"

#include <cmath>

#include "core/game_globals.h"
#include "core/model/json_record.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

// Levels come from a server. These limits lie far beyond any real level, and keep a bad one from
// taking all the time or memory there is when it is built.
constexpr std::size_t kLongestText = 2 << 20;
constexpr std::size_t kMostBalls = 100;
constexpr std::size_t kMostObstacles = 500;
constexpr std::size_t kLongestPath = 500;
// Counted over all obstacles together, since 500 outlines of 500 points each would come to
// 250,000.
constexpr std::size_t kMostPathPoints = 5000;
constexpr std::size_t kMostSoilItems = 10'000;
constexpr int kMostExtraRows = 100;
constexpr float kSmallestZoom = 1;
constexpr float kLargestZoom = 100;
constexpr float kFarthest = 10'000;
constexpr float kLargestSize = 1000;
constexpr float kLargestNumber = 1e6f;
constexpr float kLargestWaterArea = 10'000;

// `farthest` differs by use: a position on the board may reach 10,000, an outline point, which is
// relative to its obstacle, only 1000.
void DescribePoint(Fields& fields, Vec2& point, float farthest) {
  fields.Field("x", point.x, farthest);
  fields.Field("y", point.y, farthest);
}

void DescribePosition(Fields& fields, const char* key, Vec2& position) {
  fields.Record(key, [&](Fields& inner) { DescribePoint(inner, position, kFarthest); });
}

void DescribeBallItem(Fields& fields, std::shared_ptr<BallItem>& record) {
  // `List` appends an empty pointer for a record it is about to read, so the object has to be made
  // before its fields can be bound.
  if (!record) record = std::make_shared<BallItem>();
  BallItem& item = *record;
  fields.Field("ballColor", item.ballColor);
  fields.Field("basketColor", item.basketColor);
  DescribePosition(fields, "startPos", item.startPos);
  DescribePosition(fields, "basketPos", item.basketPos);
  fields.Field("isFull", item.isFull);
  fields.Field("noHole", item.noHole);
  fields.Field("noBasketHole", item.noBasketHole);
  fields.Field("special", item.special);
  fields.Field("radius", item.radius, kLargestSize);
  fields.Field("basketType", item.basketType);
}

void DescribeObstacle(Fields& fields, std::shared_ptr<Obstacle>& record) {
  if (!record) record = std::make_shared<Obstacle>();
  Obstacle& obstacle = *record;
  fields.Field("type", obstacle.type);
  DescribePosition(fields, "pos", obstacle.pos);
  fields.Field("colorIndex", obstacle.colorIndex);
  fields.Field("power", obstacle.power);
  fields.Field("specialBit", obstacle.specialBit);
  fields.Field("length", obstacle.length, kLargestSize);
  fields.Field("mass", obstacle.mass, kLargestNumber);
  fields.Field("time", obstacle.time, kLargestNumber);
  fields.Field("rotation", obstacle.rotation, kLargestNumber);
  fields.Field("radius", obstacle.radius, kLargestSize);
  fields.Field("offset", obstacle.offset, kLargestSize);
  // These two go in and out as stored, not through `ballRadius()` and `height()`, so a 0 that
  // stands for the kind's own size is still a 0 after a round trip.
  fields.Field("_ballRadius", obstacle._ballRadius, kLargestSize);
  fields.Field("_height", obstacle._height, kLargestSize);
  fields.Field("special", obstacle.special);
  fields.Field("waterType", obstacle.waterType);
  fields.List("path", obstacle.path, kLongestPath,
              [](Fields& inner, Vec2& point) { DescribePoint(inner, point, kLargestSize); });
  fields.Field("version", obstacle.version);
}

void DescribePhysics(Fields& fields, PhysicsSettings& physics) {
  fields.Field("pegBounciess", physics.pegBounciess, kLargestNumber);
  fields.Field("boardFriction", physics.boardFriction, kLargestNumber);
  fields.Field("boardBounciess", physics.boardBounciess, kLargestNumber);
  fields.Field("wallBounciness", physics.wallBounciness, kLargestNumber);
}

// A new field of the level has to be listed here to be kept: one left out is neither written nor
// read, and comes back with its default.
void DescribeLevel(Fields& fields, LevelData& level) {
  fields.List("ballItems", level.ballItems, kMostBalls, DescribeBallItem);
  fields.List("obstacles", level.obstacles, kMostObstacles, DescribeObstacle);
  fields.Field("soilItems", level.soilItems, kMostSoilItems);
  fields.Field("extraRows", level.extraRows);
  fields.Field("level_id", level.level_id);
  fields.Field("difficulty", level.difficulty);
  fields.Field("bannerAd", level.bannerAd);
  fields.Field("hideFrame", level.hideFrame);
  fields.Field("discreteBalls", level.discreteBalls);
  fields.Field("creator", level.creator);
  fields.Field("halfTimeStep", level.halfTimeStep);
  fields.Record("physicsSettings",
                [&](Fields& inner) { DescribePhysics(inner, level.physicsSettings); });
  fields.Field("zoomToFit", level.zoomToFit, kLargestZoom);
  fields.Field("appVersion", level.appVersion);
  fields.Field("levelType", level.levelType);
  fields.Field("scoreToBeat", level.scoreToBeat);
}

// The room that the obstacle fills with drops, at most.
float WaterArea(const Obstacle& obstacle) {
  if (obstacle.type != ObstacleType::WaterBox && obstacle.type != ObstacleType::WaterHole) return 0;
  // The rim counts on both sides: 1 for a WaterBox, the radius for a WaterHole. A WaterBox of
  // length 6 and height 4 gives (6 + 2) * (4 + 2) = 48. Sizes are taken without their sign, so a
  // negative one cannot lower the total that `CheckWhole` adds up.
  const float rim = 2 * (obstacle.type == ObstacleType::WaterHole ? std::abs(obstacle.radius) : 1);
  return (std::abs(obstacle.length) + rim) * (std::abs(obstacle.height()) + rim);
}

// What no single field shows.
std::optional<std::string> CheckWhole(const LevelData& level) {
  // Integers are read without a bound, so the range is tested here. The lower limit keeps at least
  // one row of sand, as `soilCellCount` adds `extraRows` to the standard rows.
  if (level.extraRows <= -GameGlobals::soilRows || level.extraRows > kMostExtraRows) {
    return "\"extraRows\" is out of range";
  }
  // A zoom of 0 stands for the default of older levels.
  if (level.zoomToFit != 0 && level.zoomToFit < kSmallestZoom) {
    return "\"zoomToFit\" is out of range";
  }
  std::size_t pathPoints = 0;
  float waterArea = 0;
  for (const auto& obstacle : level.obstacles) {
    pathPoints += obstacle->path.size();
    waterArea += WaterArea(*obstacle);
  }
  if (pathPoints > kMostPathPoints) return "its outlines have too many points";
  if (waterArea > kLargestWaterArea) return "it has too much water";
  return std::nullopt;
}

}  // namespace

std::shared_ptr<LevelData> ReadLevelText(std::string_view text, std::string* problem) {
  auto level = std::make_shared<LevelData>();
  auto fault =
      ReadJsonRecord(text, kLongestText, [&](Fields& fields) { DescribeLevel(fields, *level); });
  // Runs only after a complete read, because a half read level would give false totals. On a fault
  // from either step the level is never handed out.
  if (!fault) fault = CheckWhole(*level);
  if (!fault) return level;
  LogWarning("Could not read the level text: {}", *fault);
  if (problem) *problem = *fault;
  return nullptr;
}

std::string WriteLevelText(const LevelData& level) {
  // The cast is there because the describing functions take references that reading can fill;
  // writing leaves the fields as they are.
  return WriteJsonRecord(
      [&](Fields& fields) { DescribeLevel(fields, const_cast<LevelData&>(level)); });
}

}  // namespace scoopwell
