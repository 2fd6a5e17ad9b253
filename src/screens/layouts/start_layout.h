// The look of the start screen.
#pragma once

namespace scoopwell {

class Node;

void BuildStartView(Node& node);

}  // namespace scoopwell
