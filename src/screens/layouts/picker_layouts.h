// The look of the two stage pickers, and of what leads to them.
#pragma once

namespace scoopwell {

class InsaneButtonScript;
class Node;
class ViewScript;

// Sky, clouds and dunes that fill the screen.
void AddDayBackdrop(Node& screen);

void BuildStageView(Node& node);
void BuildInsaneView(Node& node);
// On the left edge of `parent`, which reaches to the screen's.
InsaneButtonScript& AddInsaneButton(Node& parent, ViewScript& view);
void BuildLevelPickerScreen(Node& node);

}  // namespace scoopwell
