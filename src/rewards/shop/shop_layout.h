// The look of the shop: a market stall in the dunes, under the player's wallets.
#pragma once

namespace scoopwell {

class Node;

void BuildShopView(Node& node);

}  // namespace scoopwell
