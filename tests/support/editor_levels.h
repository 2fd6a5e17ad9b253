// A designer's level for editor tests: one green ball at (20, 45) over its cup at (20, 30).
#pragma once

#include "data/local_db.h"

namespace scoopwell {

// Stores the level as `creator`'s in `state` and opens it in the editor, as the designer menu does.
// Returns false when the row could not be stored. The caller runs the frames that build it.
bool OpenOneBallLevelInEditor(int level_id, int creator, LocalDB::LevelState state);

}  // namespace scoopwell
