// Changes to a whole level's layout, on a board 40 units wide with sand cells in rows from the
// bottom.
#pragma once

namespace scoopwell {

struct LevelData;

// Left becomes right: positions, turns and sand rows. Doing it twice changes nothing.
void MirrorLevel(LevelData& level);
// Up (positive) or down by whole sand rows. The row that is left empty keeps its old cells.
void MoveLevelRows(LevelData& level, int rows);

}  // namespace scoopwell
