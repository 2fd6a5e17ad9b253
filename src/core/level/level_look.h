// Dresses the board for the game manager's current level: the theme, with an administrator's
// overrides and the season laid over it.
#pragma once

namespace scoopwell {

class GameManager;

// Settles the manager's theme and colours, and hands them to the sand, frame, light and backdrop.
void ApplyLevelLook(GameManager& game);

}  // namespace scoopwell
