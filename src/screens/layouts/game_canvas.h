// The canvas of the game scene: the `UIManager` and every view.
#pragma once

namespace scoopwell {

class Node;

void BuildGameCanvas(Node& node);

}  // namespace scoopwell
