// The look of the main menu that lies over the menu level.
#pragma once

namespace scoopwell {

class Node;

void BuildMainView(Node& node);

}  // namespace scoopwell
