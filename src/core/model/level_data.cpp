/*
 * Sets a level to its starting state and moves it between board scales. `Reset` empties the lists
 * and then fills the sand to match the row count. `Rescale` writes through the shared records, so
 * whatever else holds them sees the move too.
 */
#include "core/model/level_data.h"

#include "core/game_globals.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

// Anything smaller would become too small to see or touch.
constexpr float kShortestScaledLength = 4;
constexpr float kSmallestScaledRadius = 2;

}  // namespace

void LevelData::Reset() {
  ballItems.clear();
  obstacles.clear();
  extraRows = 0;
  // Needs `extraRows` set first, since `soilCellCount` adds it to the standard rows.
  soilItems.assign(soilCellCount(), true);
  zoomToFit = 6;
  levelType = LevelType::normal;
}

void LevelData::Rescale(float srcZoom, float dstZoom) {
  const float ratio = dstZoom / srcZoom;
  Log("rescale:{}", ratio);
  const auto move = [ratio](Vec2& point) {
    // Scales about x = 20 and y = 0: at a ratio of 0.5, (30, 10) goes to (25, 5).
    point = {kBoardCenterX + (point.x - kBoardCenterX) * ratio, point.y * ratio};
  };
  for (const auto& item : ballItems) {
    move(item->startPos);
    move(item->basketPos);
  }
  for (const auto& obstacle : obstacles) {
    Obstacle& o = *obstacle;
    move(o.pos);
    if (o.length >= kShortestScaledLength) o.length *= ratio;
    if (o.height() >= kShortestScaledLength) o.SetHeight(o.height() * ratio);
    if (o.ballRadius() >= kSmallestScaledRadius) o.SetBallRadius(o.ballRadius() * ratio);
    if (o.radius >= kSmallestScaledRadius) o.radius *= ratio;
  }
}

int LevelData::soilCellCount() const {
  return GameGlobals::soilColumns * (GameGlobals::soilRows + extraRows);
}

}  // namespace scoopwell
