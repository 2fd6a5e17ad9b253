// The player's balls and what belongs to them.
#pragma once

namespace scoopwell {

// "Balls/" with every skin's name, the mini-game's "Balls/BasketBall", "Face" and "BallParty".
class Node;

// The painted highlight of a ball one unit across, for its script to keep upright.
Node& AddShine(Node& model, bool overGlass = false);

void RegisterBallTemplates();

}  // namespace scoopwell
