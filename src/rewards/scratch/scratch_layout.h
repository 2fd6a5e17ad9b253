// The look of the scratch card's screen: its title over the sand while a card is played, and the
// panel that counts down to the next card once it is done. The prizes themselves lie on the board.
#pragma once

namespace scoopwell {

class Node;

void BuildScratchGameView(Node& node);
// The board's prize objects, one template for each prize name.
void RegisterScratchPrizeTemplates();

}  // namespace scoopwell
