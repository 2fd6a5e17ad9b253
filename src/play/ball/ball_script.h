// A player's ball: it rolls, comes to rest, and is caught when that happens in a cup of its colour.
// The game manager makes it from a "Balls/..." template and destroys it with the level.
//
// Its life is in ball_script.cpp, what it does in cups in ball_in_cup.cpp, what it does on touching
// things in ball_contacts.cpp, and how it shows all that in ball_look.cpp.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "play/ball/ball_palette.h"

namespace scoopwell {

class BasketScript;
class RigidBody;
struct BallItem;

class BallScript : public Component {
 public:
  void Setup(std::shared_ptr<BallItem> item, int ballIndex);

  // Finds the cup that the ball lies in, if any, and tells the game manager.
  void CheckBallInBasket();
  // `radius` is the bomb's size, 1 for an ordinary one.
  void BombDetonated(Vec2 center, float radius, float effectRadius);

  // Colours are `BallColor` numbers.
  void SetupColor(int colorIndex);
  Color GetBallColor(int colorIndex) const { return palette.ColorOf(colorIndex); }

  // Shared with the level and the ball's cup.
  std::shared_ptr<BallItem> ballItem;
  // Names the ball in recorded solutions.
  int index = 0;
  // Its own cup. Pink balls, extra balls and basketballs have none.
  Ref<BasketScript> basket;

  bool inBasket = false;
  bool correctBasketColor = false;
  bool isMoving = false;
  // In board units a second.
  float speed = 0;

  BallPalette palette;
  RigidBody* rigidBody = nullptr;
};

}  // namespace scoopwell
