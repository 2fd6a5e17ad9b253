// Lets the picture on something that rolls swing back upright, like a roly-poly toy.
#pragma once

namespace scoopwell {

class Node;

// Once a frame. `turn` is the caller's to keep between frames; an `eagerness` of 0 leaves the node
// as it is.
void TurnTowardsUpright(Node& node, float& turn, float eagerness);

}  // namespace scoopwell
