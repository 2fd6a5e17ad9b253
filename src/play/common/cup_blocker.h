// Notices when a ball that is not the player's comes to rest in a cup, and marks that cup full.
// The iron, fire and spike balls each have one.
#pragma once

namespace scoopwell {

class RigidBody;

class CupBlocker {
 public:
  // The collider radius for a template one unit across. It makes an iron or fire ball of the usual
  // size no larger than a player's ball, so that it sinks as deep into a cup.
  static constexpr float kColliderRadius = 0.478f;

  // Once in every physics step.
  void Step(const RigidBody& body);

  // Stays set when the ball is knocked out again.
  bool inBasket() const { return inBasket_; }

 private:
  bool inBasket_ = false;
  bool moving_ = false;
};

}  // namespace scoopwell
