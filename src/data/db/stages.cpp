// LocalDB: stages.

#include <algorithm>

#include "data/local_db.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// Sort orders closer than this count as the same.
constexpr double kSortTolerance = 0.00001;

}  // namespace

// States are compared by number: minState() is 1 for beta testers and 2 for everyone else, so New,
// which is 0, never shows.
std::vector<LocalDB::Stage> LocalDB::GetStages(int picker_id) const {
  return content().Query<Stage>(
      "SELECT * FROM Stage WHERE state >= ? AND picker_id = ? ORDER BY sort_order", minState(),
      picker_id);
}

std::optional<LocalDB::Stage> LocalDB::GetStageForID(int stage_id) const {
  return content().QueryFirst<Stage>("SELECT * FROM Stage WHERE id = ?", stage_id);
}

int LocalDB::GetPickerIDforStageID(int stage_id) const {
  const std::optional<Stage> stage = GetStageForID(stage_id);
  return stage ? stage->picker_id : Stage::kNoPicker;
}

int LocalDB::GetStageIndex(int stage_id) const {
  const std::optional<Stage> stage = GetStageForID(stage_id);
  if (!stage) return -1;
  // With visible stages at 1, 2 and 3, the one at 3 has two before it and gets index 2.
  // Subtracting the tolerance keeps the stage itself out of the count.
  return content()
      .QueryValue<int>(
          "SELECT COUNT(*) FROM Stage WHERE sort_order < ? AND picker_id = ? AND state >= ?",
          stage->sort_order - kSortTolerance, stage->picker_id, minState())
      .value_or(0);
}

// A 2.1 stored in double precision comes back from the float member as about 2.0999999, and
// without the tolerance the stage would be its own successor. State and release date are not
// looked at, so callers must check those themselves.
std::optional<LocalDB::Stage> LocalDB::FindNextStage(const Stage& stage) const {
  return content().QueryFirst<Stage>(
      "SELECT * FROM Stage WHERE picker_id = ? AND sort_order > ? ORDER BY sort_order LIMIT 1",
      stage.picker_id, stage.sort_order + kSortTolerance);
}

int LocalDB::GetNumberOfStageLevels(int picker_id) const {
  // Without a released stage the bound stays 1, and live stages sorted up to 1 still count.
  float bound = 1;
  int lastReleased = 11;
  for (const Stage& stage : GetStages(picker_id)) {
    if (!stage.IsReleased(true)) continue;
    bound = std::max(bound, stage.sort_order);
    lastReleased = stage.id;
  }
  Log("LastReleasedStage:{} sort order:{}", lastReleased, bound);
  // A stage in review can raise the bound for a beta tester, but adds no levels itself, since ?1
  // demands Live of both level and stage.
  return content()
      .QueryValue<int>(
          "SELECT COUNT(*) FROM Level JOIN Stage ON Stage.id = stage_id"
          " WHERE Level.state = ?1 AND Stage.state = ?1 AND Stage.id > 0 AND picker_id = ?2"
          " AND Stage.sort_order <= ?3",
          LevelState::Live, picker_id, bound)
      .value_or(0);
}

std::optional<LocalDB::Stage> LocalDB::GetMostRecentStageChanged() const {
  // Sorting the text sorts by time, because the format runs from year down to second.
  return content().QueryFirst<Stage>("SELECT * FROM Stage ORDER BY last_change DESC LIMIT 1");
}

bool LocalDB::UpdateStage(const Stage& stage) {
  // The lookup serves the log alone; the write below adds or replaces the whole row.
  if (GetStageForID(stage.id)) Log("update stage:{}", stage.id);
  return content().InsertOrReplace(stage);
}

std::optional<LocalDB::Stage> LocalDB::ReleasedStageOfLevel(int level_id) const {
  std::optional<Stage> stage = GetStageForID(GetStageIDforLevel(level_id));
  return stage && stage->IsReleased(true) ? stage : std::nullopt;
}

}  // namespace scoopwell
