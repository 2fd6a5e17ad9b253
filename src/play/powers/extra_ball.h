// The ball that a Multi pickup turns into. It has no cup of its own; any of its colour catches it.
#pragma once

#include "core/model/ball_item.h"

namespace scoopwell {

class BallScript;
class Node;

// It joins the level's balls, at the end of their list. Null when its skin has no template.
BallScript* AddExtraBall(BallColor color, const Node& pickup);
// Out of the level, and out of the cup it may lie in.
void RemoveExtraBall(BallScript& ball);

}  // namespace scoopwell
