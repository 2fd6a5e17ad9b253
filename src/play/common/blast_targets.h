// How a component hears of a bomb beyond what every ball and obstacle hears. It derives from one of
// these beside `Component`. `radius` is the bomb's size, 1 for an ordinary one.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

// Answers for the colliders below it that are no obstacle or ball of their own, once for each.
class BlastedMachine {
 public:
  virtual void BombDetonated(Vec2 center, float radius, float effectRadius) = 0;

 protected:
  ~BlastedMachine() = default;
};

// Is destroyed by a crater that reaches a collider on its own node.
class CraterVictim {
 public:
  virtual void BombDetonatedAndCutHole(Vec2 center, float radius, float holeRadius) = 0;

 protected:
  ~CraterVictim() = default;
};

}  // namespace scoopwell
