// The templates of the balls that are obstacles: stone, pink and spiked.
#pragma once

#include <string_view>

namespace scoopwell {

class Node;
class ObstacleScript;

// Makes `script`'s object a round body, one unit across, that knocks and rolls.
void AddRollingBody(ObstacleScript& script, int layer, std::string_view tag, float radius = 0.5f);

void RegisterSpecialBallTemplates();

}  // namespace scoopwell
