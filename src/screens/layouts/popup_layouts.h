// The look of the shared dialogs and of the tooltip.
#pragma once

namespace scoopwell {

class Node;

void BuildPopupView(Node& node);
void BuildSmallPopupView(Node& node);
void BuildToolTip(Node& node);
// Above everything, while nothing the player does can be stored.
void BuildStorageNotice(Node& node);

}  // namespace scoopwell
