// The fixed obstacles: straight, spiked, arched and drawn walls, breakable blocks and the ground.
#pragma once

namespace scoopwell {

void RegisterWallTemplates();

}  // namespace scoopwell
