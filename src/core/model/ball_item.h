// The record of one ball and its cup in a level. Lengths are board units.
#pragma once

#include "platform/base/math.h"
#include "platform/base/named_enum.h"

namespace scoopwell {

// Both are stored by number. A pink ball has no cup; a cup's name is the name of its template.
SCOOPWELL_NAMED_ENUM(BallColor, Green, Yellow, Blue, Pink);
SCOOPWELL_NAMED_ENUM(BasketType, Basket, PongCup, SlimeCup, BasketCup, BasketCup2);

struct BallItem {
  // What every ball but a pink one is played with.
  static constexpr float kStandardRadius = 2;

  bool hasCup() const { return ballColor != BallColor::Pink; }

  bool operator==(const BallItem&) const = default;

  BallColor ballColor = BallColor::Green;
  BallColor basketColor = BallColor::Green;
  Vec2 startPos;
  Vec2 basketPos;
  // During play: the cup holds its ball.
  bool isFull = false;
  // The sand hugs the ball, with no room around it.
  bool noHole = false;
  bool noBasketHole = false;
  // The cup keeps `basketColor` instead of taking the ball's.
  bool special = false;
  float radius = kStandardRadius;
  BasketType basketType = BasketType::Basket;
};

}  // namespace scoopwell
