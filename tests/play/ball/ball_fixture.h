// A level with a green and a yellow ball over their cups, so that one catch does not end it.
#pragma once

#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "support/level_fixture.h"

namespace scoopwell {

class BallFixture : public LevelFixture {
 protected:
  static constexpr Vec2 kGreenCup{14, 6};
  static constexpr Vec2 kYellowCup{29, 6};
  // From a cup to the centre of a ball that rests in it.
  static constexpr Vec2 kInside{0, BasketScript::kRestHeight};

  static LevelData TwoBalls(BasketType greenCup = BasketType::Basket) {
    return LevelWith(
        {{.startPos = {14, 45}, .basketPos = kGreenCup, .basketType = greenCup},
         {.ballColor = BallColor::Yellow, .startPos = {29, 45}, .basketPos = kYellowCup}});
  }

  static void Throw(BallScript& ball, Vec2 from, Vec2 velocity = {}) {
    ball.rigidBody->SetPosition(from);
    ball.rigidBody->SetVelocity(velocity);
    ball.rigidBody->SetAngularVelocity(0);
  }

  // From just high enough to stay inside the cup's hole in the sand.
  void DropInto(Vec2 cupPosition) {
    Throw(ball(), cupPosition + Vec2(0, 2.3f));
    Drive("wait 1.5");
  }

  static void Tell(void (PlayObject::*message)()) { game().gameLevel->Broadcast(message); }
};

}  // namespace scoopwell
