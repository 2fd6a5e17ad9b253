// LocalDB: counts and searches over the player's progress.

#include <algorithm>

#include "data/local_db.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// Stands in for the first unreleased stage when every stage is released.
constexpr int kBeyondAllStages = 100000;
// A stage counts as later only if its sort order is greater by more than this, so that a tiny
// rounding difference does not make a stage follow itself.
constexpr double kSortTolerance = 0.000001;

// An unlocked, unsolved level, and where its stage stands.
struct OpenLevel {
  // The names must match the aliases in the query of OpenLevels.
  Columns columns() { return {{"level", level}, {"stage", stage}, {"stageOrder", stageOrder}}; }

  int level = 0;
  int stage = 0;
  float stageOrder = 0;
};

// The live ones of a picker, in the order of play.
std::vector<OpenLevel> OpenLevels(Database& content, int picker_id) {
  // The inner joins drop progress for levels or stages that the content no longer has, and a level
  // without a LevelStats row does not count as open. FindLastUnlockledStage walks this order
  // backwards, so the ORDER BY is part of the result.
  constexpr std::string_view kSql =
      "SELECT Level.id AS level, Stage.id AS stage, Stage.sort_order AS stageOrder"
      " FROM PlayerDB.LevelStats JOIN Level ON Level.id = level_id"
      " JOIN Stage ON Stage.id = stage_id"
      " WHERE solved = 0 AND unlocked = 1 AND Level.state = ?1 AND Stage.state = ?1"
      " AND picker_id = ?2 AND Stage.id >= 0 ORDER BY Stage.sort_order, Level.sort_order";
  Log("query:{} ({})", kSql, picker_id);
  return content.Query<OpenLevel>(kSql, rows::LevelState::Live, picker_id);
}

// Takes the first match in list order, not the smallest id. Stages with an id of 0 or below are
// passed over.
int FirstUnreleasedStageID(const std::vector<rows::Stage>& stages) {
  for (const rows::Stage& stage : stages) {
    if (stage.id > 0 && !stage.IsReleased(true)) return stage.id;
  }
  return kBeyondAllStages;
}

}  // namespace

// A negative picker_id counts solved levels across all pickers, and the left join then also keeps
// levels whose stage row is missing.
int LocalDB::GetNumberOfSolvedLevels(int picker_id) const {
  return content()
      .QueryValue<int>(
          "SELECT COUNT(*) FROM PlayerDB.LevelStats JOIN Level ON Level.id = level_id"
          " LEFT JOIN Stage ON Stage.id = stage_id"
          " WHERE solved = 1 AND stage_id > 0 AND (?1 < 0 OR picker_id = ?1)",
          picker_id)
      .value_or(0);
}

int LocalDB::GetTotalSolutionsUnlocked() const {
  return player()
      .QueryValue<int>("SELECT COUNT(*) FROM LevelStats WHERE solution_unlocked = 1")
      .value_or(0);
}

int LocalDB::GetTotalTimeSpent() const {
  // TOTAL gives 0 for an empty table, where SUM would give NULL.
  return player().QueryValue<int>("SELECT TOTAL(time_spent) FROM LevelStats").value_or(0);
}

int LocalDB::FindNextUnsolvedLevel(int current_level_id) const {
  Log("FindNextUnsolvedLevel currentLevelID:{}", current_level_id);
  const std::optional<Level> level = GetLevelForID(current_level_id);
  if (!level) return current_level_id;
  const std::optional<LevelStats> stats = GetLevelStats(current_level_id);
  // An unsolved level with a stats row remains the answer. Without such a row the search goes on.
  if (stats && !stats->solved && level->stage_id >= 0) return current_level_id;
  const std::optional<Stage> stage = GetStageForID(level->stage_id);
  if (!stage) return current_level_id;

  const int limit = FirstUnreleasedStageID(GetStages(stage->picker_id));
  Log("FirstUnreleasedStageID:{}", limit);
  std::vector<OpenLevel> open = OpenLevels(content(), stage->picker_id);
  // The cut goes by stage id, not by sort order: with a limit of 30, stages 30 and 31 are both
  // dropped, even if 31 is released. It must come before the search below, since erasing
  // invalidates iterators.
  std::erase_if(open, [&](const OpenLevel& candidate) { return candidate.stage >= limit; });

  const auto inLaterStage = std::ranges::find_if(open, [&](const OpenLevel& candidate) {
    return candidate.stageOrder > stage->sort_order + kSortTolerance;
  });
  // The first open level of a later stage is preferred; failing that, the earliest open level of
  // the picker is tried, which may lie in the current stage or before it.
  for (const auto candidate : {inLaterStage, open.begin()}) {
    if (candidate == open.end()) continue;
    Log("FindFirstUnsolvedLevel: {}", candidate->level);
    if (ReleasedStageOfLevel(candidate->level)) return candidate->level;
  }
  Log("keep same");
  return current_level_id;
}

// Counts distinct released stages back from the last one with an open level. If those stages are
// 3, 5 and 8 in play order, counter 0 gives 8, counter 1 gives 5 and counter 3 gives -1.
int LocalDB::FindLastUnlockledStage(int picker_id, int counter) const {
  const std::vector<OpenLevel> open = OpenLevels(content(), picker_id);
  std::vector<int> passed;
  for (auto candidate = open.rbegin(); candidate != open.rend(); ++candidate) {
    // A stage can have several open levels but is counted once.
    if (std::ranges::count(passed, candidate->stage)) continue;
    if (!ReleasedStageOfLevel(candidate->level)) continue;
    if (std::ssize(passed) >= counter) return candidate->stage;
    passed.push_back(candidate->stage);
  }
  return -1;
}

}  // namespace scoopwell
