// What the commands that work on a level share.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Driver;
class GameManager;

// Each fails the command when there is no such thing.
GameManager& RunningGame();
GameManager& GameWithLevel();

// One finger stroke through these board positions, half a unit a frame, as touches on the screen
// that the game turns back into board positions. A finger touches only what the screen shows.
void Stroke(Driver& driver, const std::vector<Vec2>& path);

}  // namespace scoopwell
