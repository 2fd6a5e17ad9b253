// The look of the prize ladder's screen: a way back, the ladder's name, the experience that it
// counts and the player's wallets, over the ladder's world.
#pragma once

namespace scoopwell {

class Node;

void BuildRewardLadderView(Node& node);

}  // namespace scoopwell
