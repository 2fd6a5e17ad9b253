/*
 * Keeps the list of tied balloons and, on release, tells each one that is still there to let go,
 * without emptying the list.
 */
#include "play/obstacles/balloons/balloon_carrier.h"

#include "play/obstacles/balloons/balloon2_script.h"

namespace scoopwell {

void BalloonCarrier::AddBalloon(Balloon2Script& balloon) {
  RemoveBalloon(balloon);
  balloons_.push_back(balloon);
}

void BalloonCarrier::RemoveBalloon(Balloon2Script& balloon) {
  std::erase_if(balloons_, [&](Balloon2Script* tied) { return tied == &balloon; });
}

void BalloonCarrier::ReleaseBalloons() const {
  for (Balloon2Script* balloon : balloons_) {
    // A reference may have gone empty since its balloon was listed.
    if (balloon) balloon->RemoveConnected();
  }
}

}  // namespace scoopwell
