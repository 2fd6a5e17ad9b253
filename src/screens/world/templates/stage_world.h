// The stage world as the game scene holds it: camera, light and ball, and no sections yet.
#pragma once

namespace scoopwell {

class Node;

void BuildStageWorld(Node& node);

}  // namespace scoopwell
