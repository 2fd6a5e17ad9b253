// The looks of the two reward popups.
#pragma once

namespace scoopwell {

class Node;

void BuildRewardPopup(Node& node);
void BuildClaimRewardPopupView(Node& node);

}  // namespace scoopwell
