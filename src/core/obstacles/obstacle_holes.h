// The room that each kind of obstacle makes for itself in the sand.
#pragma once

namespace scoopwell {

class ObstacleScript;

// Where its record puts it. `padding` widens the holes of most kinds on every side.
void CutHolesAtSetUp(const ObstacleScript& obstacle, float padding);

// Into sand that has been rebuilt, around the obstacle as it lies now. Some kinds get none.
void CutHolesAgain(const ObstacleScript& obstacle);

}  // namespace scoopwell
