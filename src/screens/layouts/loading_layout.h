// The loading scene's canvas: the logo over a slice of sand, and the progress bar.
#pragma once

namespace scoopwell {

class Node;

void BuildLoadingScreen(Node& node);

}  // namespace scoopwell
