// LocalDB: levels and their solutions.

#include <algorithm>

#include "core/game_globals.h"
#include "core/model/level_text.h"
#include "core/solution/solution_text.h"
#include "core/solution/string_compressor.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/text_forms.h"
#include "platform/storage/database.h"

namespace scoopwell {

std::optional<LocalDB::Level> LocalDB::GetLevelForID(int level_id) const {
  return content().QueryFirst<Level>("SELECT * FROM Level WHERE id = ?", level_id);
}

// A Live state alone is not enough: the level must also sit in a stage with a positive id, so a
// Live level with stage_id 0 or below gives false, as does a missing one.
bool LocalDB::IsLevelLive(int level_id) const {
  const std::optional<Level> level = GetLevelForID(level_id);
  return level && level->state == LevelState::Live && level->stage_id > 0;
}

// The result 0 covers two cases, no such level and a level in a state other than InReview or Live,
// so it does not prove that the level is absent.
int LocalDB::GetStageIDforLevel(int level_id) const {
  return content()
      .QueryValue<int>("SELECT stage_id FROM Level WHERE id = ? AND state IN (?, ?)", level_id,
                       LevelState::InReview, LevelState::Live)
      .value_or(0);
}

int LocalDB::GetDiffcultyOfLevelID(int level_id) const {
  return content()
      .QueryValue<int>("SELECT difficulty FROM Level WHERE id = ?", level_id)
      .value_or(0);
}

std::vector<LocalDB::Level> LocalDB::GetStageLevels(int stage_id) const {
  return content().Query<Level>(
      "SELECT * FROM Level WHERE stage_id = ? AND state = ? ORDER BY sort_order", stage_id,
      LevelState::Live);
}

// Runs on the content connection but reads PlayerDB, so the player's database must be attached
// there under that name. The left join keeps levels without a LevelStats row, whose solved and
// unlocked come back as NULL. Unlike GetStageLevels, it does not filter by state.
std::vector<LocalDB::LevelAndSolved> LocalDB::GetLevelsAndSolved(int stage_id) const {
  return content().Query<LevelAndSolved>(
      "SELECT Level.id AS level_id, solved, unlocked FROM Level"
      " LEFT JOIN PlayerDB.LevelStats ON LevelStats.level_id = Level.id"
      " WHERE stage_id = ? ORDER BY sort_order",
      stage_id);
}

LevelData LocalDB::GetLevelDataForLevel(const Level& level) const {
  const std::shared_ptr<LevelData> read = ReadLevelText(level.leveldata);
  LevelData data = read ? std::move(*read) : LevelData();
  // A different positive id is logged but kept, while 0 is filled from the row: for row 12, a text
  // with 7 stays at 7 and a text with 0 becomes 12.
  if (data.level_id > 0 && data.level_id != level.id) {
    LogWarning("level_id mismatch:{} {}", level.id, data.level_id);
  }
  if (data.level_id == 0) data.level_id = level.id;
  // The stage decides here, whatever levelType the text carried.
  if (level.stage_id == GameGlobals::dailyChallengeStageID) data.levelType = LevelType::dailyLevel;
  return data;
}

std::string LocalDB::GetNameOfLevel(int level_id) const {
  if (!IsLevelLive(level_id)) {
    return FormatText(LocalizationManager::GetLocalizedValue("Level ID: {0}", "Level ID: {0}"),
                      {std::to_string(level_id)});
  }
  const int stage_id = GetStageIDforLevel(level_id);
  const std::vector<Level> levels = GetStageLevels(stage_id);
  // The position counts from 0 among the live levels of the stage, so if GetStageIndex gives 1 and
  // the level comes third, the name ends in "2 - 3". The IsLevelLive check above ensures that the
  // level is in this list; a miss would be numbered one past the last level.
  const auto index = std::ranges::find(levels, level_id, &Level::id) - levels.begin();
  return fmt::format("{} {} - {}", LocalizationManager::GetLocalizedValue("Level", "Level"),
                     GetStageIndex(stage_id) + 1, index + 1);
}

std::optional<NextLevelInfo> LocalDB::FindNextLevelInfo(int level_id, bool firstTimeSolve) {
  const std::optional<NextLevelInfo> next = PeekNextLevelInfo(level_id, firstTimeSolve);
  // Only the first level of a newly reached stage is opened here, and only if it has no LevelStats
  // row. A row that exists, even one locked again by LockLevel, is left as it is.
  if (next && next->stageWillBeUnlocked && !GetLevelStats(next->level_id))
    UnlockLevel(next->level_id);
  return next;
}

std::optional<NextLevelInfo> LocalDB::PeekNextLevelInfo(int level_id, bool firstTimeSolve) const {
  const std::optional<Level> level = GetLevelForID(level_id);
  if (!level || level->state != LevelState::Live ||
      level->stage_id == GameGlobals::dailyMinigameStageID ||
      level->stage_id == GameGlobals::dailyChallengeStageID) {
    return std::nullopt;
  }
  const std::optional<int> following = content().QueryValue<int>(
      "SELECT id FROM Level WHERE stage_id = ? AND sort_order > ? AND id != ? AND state = ?"
      " ORDER BY sort_order LIMIT 1",
      level->stage_id, level->sort_order, level_id, LevelState::Live);
  if (following) return NextLevelInfo{*following, level->stage_id, false, firstTimeSolve};

  Log("solved last level in stage");
  const std::optional<Stage> stage = GetStageForID(level->stage_id);
  const std::optional<Stage> nextStage = stage ? FindNextStage(*stage) : std::nullopt;
  // Passing true lets a beta tester skip the wait for the release date, but not the Live state or
  // the required app version.
  if (!nextStage || !nextStage->IsReleased(true)) return std::nullopt;

  const std::optional<int> first = FirstLevelOfStage(nextStage->id, LevelState::New);
  // A released stage without a usable level leads back to the level just solved, instead of giving
  // no value.
  if (!first) {
    Log("Could not find a next stage");
    return NextLevelInfo{level_id, level->stage_id, false, firstTimeSolve};
  }
  return NextLevelInfo{*first, nextStage->id, true, firstTimeSolve};
}

// States are compared by their numeric value, so the order of the LevelState enumerators matters
// here. Levels with a negative sort_order are passed over.
std::optional<int> LocalDB::FirstLevelOfStage(int stage_id, LevelState lowestState) const {
  return content().QueryValue<int>(
      "SELECT id FROM Level WHERE stage_id = ? AND sort_order >= 0 AND state >= ?"
      " ORDER BY sort_order LIMIT 1",
      stage_id, lowestState);
}

std::optional<LocalDB::Level> LocalDB::GetMostRecentLevelChanged() const {
  return content().QueryFirst<Level>("SELECT * FROM Level ORDER BY last_change DESC LIMIT 1");
}

// A known id is updated in place, so a column that is not listed, such as live_date, keeps its
// stored value; replacing the whole row would lose it.
bool LocalDB::UpdateLevel(const Level& level) {
  return content().Execute(
      "INSERT INTO Level"
      " (id, stage_id, sort_order, creator, last_change, state, leveldata, difficulty, uploaded)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1)"
      " ON CONFLICT (id) DO UPDATE SET stage_id = ?2, sort_order = ?3, creator = ?4,"
      " last_change = ?5, state = ?6, leveldata = ?7, difficulty = ?8, uploaded = ?9",
      level.id, level.stage_id, level.sort_order, level.creator, level.last_change, level.state,
      level.leveldata, level.difficulty, level.uploaded);
}

std::optional<LocalDB::LevelSolution> LocalDB::GetLevelSolution(int level_id) const {
  return content().QueryFirst<LevelSolution>("SELECT * FROM LevelSolution WHERE level_id = ?",
                                             level_id);
}

// A stored row is not enough: its text must decode and hold at least one section.
bool LocalDB::HasSolution(int level_id) const {
  const std::optional<LevelSolution> row = GetLevelSolution(level_id);
  if (!row) return false;
  const std::optional<Solution> solution = DecodeSolutionFromJsonString(row->solution);
  return solution && !solution->sectionList.empty();
}

std::optional<LocalDB::LevelSolution> LocalDB::GetMostRecentLevelSolutionChanged() const {
  return content().QueryFirst<LevelSolution>(
      "SELECT * FROM LevelSolution ORDER BY last_change DESC LIMIT 1");
}

bool LocalDB::UpdateSolution(int level_id, std::string_view solution, std::string_view last_change,
                             int uploaded) {
  LevelSolution row{level_id, std::string(solution), std::string(last_change), uploaded};
  // Text that opens with a brace is taken as plain JSON and compressed. Anything else, such as
  // text compressed earlier, is stored as given, so that it is not compressed twice.
  if (solution.starts_with('{')) {
    row.solution = StringCompressor::CompressString(solution);
    Log("Solution compressed from {} to {} characters", solution.size(), row.solution.size());
  }
  return content().InsertOrReplace(std::move(row));
}

void LocalDB::DeleteSolution(int level_id) {
  content().Execute("DELETE FROM LevelSolution WHERE level_id = ?", level_id);
}

}  // namespace scoopwell
