// What balls are meant to end up in.
#pragma once

namespace scoopwell {

// A cup under the name of each `BasketType`, "Obstacles/Hoop" and "GoalParty".
void RegisterCupTemplates();

}  // namespace scoopwell
