// What the prize ladder's world is made of: the sky, the ground, the wooden ladder, its rungs and
// prize bubbles, the climbing ball and the camera.
#pragma once

namespace scoopwell {

class Node;

void BuildLadderWorld(Node& node);
// One rung's prize and threshold, laid out for the right-hand side.
void BuildLadderEntry(Node& node);
// One rung of the ladder, with the rails below it down to the one before.
void BuildLadderRung(Node& node);

}  // namespace scoopwell
