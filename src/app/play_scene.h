// The play side of the game scene: the board with its camera, and the managers that run it.
#pragma once

namespace scoopwell {

class Node;

// Call it before the screens are added: they read the player's state and the database when they
// are created, and the game manager loads both when it is.
void BuildPlayScene(Node& top);

}  // namespace scoopwell
