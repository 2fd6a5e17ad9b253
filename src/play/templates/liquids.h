// Water and lava: the drops, the box that holds them, and the sheets that show them.
#pragma once

namespace scoopwell {

class Node;

void RegisterLiquidTemplates();

// The part of the game scene that draws every drop.
void BuildLiquids(Node& node);

}  // namespace scoopwell
