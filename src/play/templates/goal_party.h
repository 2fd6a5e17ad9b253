// The burst of stars and confetti for a caught ball.
#pragma once

namespace scoopwell {

class Node;

void BuildGoalParty(Node& node);

}  // namespace scoopwell
