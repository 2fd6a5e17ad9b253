// The player's balls and what belongs to them.
#pragma once

namespace scoopwell {

// "Balls/" with every skin's name, the mini-game's "Balls/BasketBall", "Face" and "BallParty".
void RegisterBallTemplates();

}  // namespace scoopwell
