// What the game manager does for the editor: telling the board that editing begins or ends, and
// finding the scene object of a record. The board's containers hold their objects in the order of
// the level's lists, so a record's place in its list is its object's place among the children.
#pragma once

#include <memory>

namespace scoopwell {

class BallScript;
class BasketScript;
class GameManager;
class ObstacleScript;
struct BallItem;
struct Obstacle;

// Every obstacle, ball and cup hears of it, in that order; then the physics stop.
void EditModeBegan(GameManager& game);
// The same, then the handles go and the physics run again.
void EditModeEnded(GameManager& game);

// Null when the record is not in the level, or its object has not been made.
ObstacleScript* FindObstacleInstance(const GameManager& game, const Obstacle& obstacle);
BallScript* FindBallInstance(const GameManager& game, const BallItem& ball);
BasketScript* FindBasketInstance(const GameManager& game, const BallItem& ball);

std::shared_ptr<Obstacle> RecordOf(const ObstacleScript& obstacle);

}  // namespace scoopwell
