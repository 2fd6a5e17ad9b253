// The cup of one ball. Whether a ball lies in it is the ball's business. The game manager makes it
// from the template named after its `BasketType` and destroys it with the level.
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;
struct BallItem;

class BasketScript : public Component {
 public:
  void Setup(BallScript& ball, int ballIndex);
  // Lets the balls that are on the board push the net. Does nothing for a cup without one.
  void UpdateClothWithCurrentBallList();

  // Shared with the level and the cup's ball.
  std::shared_ptr<BallItem> ballItem;
  int index = 0;

  // Where a caught ball's centre ends up, and where the celebration starts.
  Node* target = nullptr;
  Node* starPos = nullptr;
};

}  // namespace scoopwell
