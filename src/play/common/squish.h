// The wobble with which a soft thing gets its shape back after a hit.
#pragma once

#include "platform/scene/routine.h"

namespace scoopwell {

class Node;

// Starts `depth` narrower and as much taller, or the other way round for a negative one. Each frame
// counts as one physics step. The part must belong to the object that runs the routine.
Routine SpringBack_CR(Node& part, float depth, float seconds);

// `deepest` after a hit at `hardestSpeed` or more, and far less after a soft one.
float SquishDepth(float speed, float hardestSpeed, float deepest);

}  // namespace scoopwell
