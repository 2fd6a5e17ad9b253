// The look of the two stage pickers, and of what leads to them.
#pragma once

namespace scoopwell {

class InsaneButtonScript;
class Node;
class ViewScript;

void BuildStageView(Node& node);
void BuildInsaneView(Node& node);
// On the left edge of `parent`, which reaches to the screen's.
InsaneButtonScript& AddInsaneButton(Node& parent, ViewScript& view);
void BuildLevelPickerScreen(Node& node);

}  // namespace scoopwell
