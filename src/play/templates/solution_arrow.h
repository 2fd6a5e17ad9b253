// The look of a hint's stroke.
#pragma once

namespace scoopwell {

class Node;

// Has the `SolutionScript`.
void BuildSolutionArrow(Node& node);

}  // namespace scoopwell
