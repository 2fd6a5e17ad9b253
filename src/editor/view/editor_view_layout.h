// The level editor's screen view, for the game canvas.
#pragma once

namespace scoopwell {

class Node;

void BuildEditorView(Node& node);

}  // namespace scoopwell
