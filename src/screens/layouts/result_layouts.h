// The look of the two screens that end a level.
#pragma once

namespace scoopwell {

class Node;

void BuildLevelCompleteView(Node& node);
void BuildGameOverView(Node& node);

}  // namespace scoopwell
