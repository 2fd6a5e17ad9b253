/*
 * Rewrites the stages in the content database of the running game through `LocalDB::instance`, so
 * a game has to be launched first. The test levels are all written from one packaged level, each
 * under its own id. `FirstLevel` reads that level on its first call and keeps it for the rest of
 * the process, which is why `RemoveAllStages` calls it before it deletes anything.
 */
#include "support/test_stages.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "core/model/level_text.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// Read once, while the packaged level is still there.
LevelData& FirstLevel() {
  const LocalDB& db = *LocalDB::instance;
  static LevelData level =
      db.GetLevelDataForLevel(db.GetLevelForID(GameManager::kDefaultFirstLevelID).value());
  return level;
}

}  // namespace

std::string ReleasedOn(std::string_view date) {
  // In a format string doubled braces stand for single ones, so "2030-01-01" gives
  // {"release_date": "2030-01-01"}.
  return fmt::format(R"({{"release_date": "{}"}})", date);
}

std::string NeedsVersion(std::string_view appVersion) {
  return fmt::format(R"({{"required_app_version": "{}"}})", appVersion);
}

void RemoveAllStages() {
  FirstLevel();
  for (const char* table : {"Stage", "Level", "LevelSolution", "Reward"}) {
    LocalDB::instance->content().Execute(fmt::format("DELETE FROM {}", table));
  }
}

void AddStage(const TestStage& stage) {
  LocalDB& db = *LocalDB::instance;
  LevelData& level = FirstLevel();
  db.UpdateStage({.id = stage.id,
                  .title = fmt::format("Stage {}", stage.id),
                  .state = rows::LevelState::Live,
                  .theme_index = stage.id,
                  .stagedata = stage.stagedata,
                  .picker_id = stage.picker,
                  .sort_order = static_cast<float>(stage.id)});
  // Otherwise a stage of three levels, replaced by one of two, would keep its third.
  db.content().Execute("DELETE FROM Level WHERE stage_id = ?", stage.id);
  for (int number = 1; number <= stage.levels; ++number) {
    // The id goes into the shared level before it is written, so text and row agree: stage 2,
    // number 3 is 2002.
    level.level_id = TestLevelID(stage.id, number);
    db.UpdateLevel({.id = level.level_id,
                    .stage_id = stage.id,
                    .sort_order = static_cast<float>(number),
                    .state = rows::LevelState::Live,
                    .leveldata = WriteLevelText(level)});
  }
}

void ReachLevel(int level_id) {
  LocalDB& db = *LocalDB::instance;
  const int picker = db.GetPickerIDforStageID(db.GetStageIDforLevel(level_id));
  db.UnlockLevel(level_id);
  if (picker == rows::Stage::kMainPicker) {
    PlayerData::SetLevelID(level_id);
    PlayerData::SetNextDefaultLevelID(level_id);
  } else {
    PlayerData::SetNextInsaneLevelID(level_id);
  }
  for (const rows::Stage& stage : db.GetStages(picker)) {
    for (const rows::Level& level : db.GetStageLevels(stage.id)) {
      // Stops at the level itself, which is not marked as solved.
      if (level.id == level_id) return;
      db.DidSolveLevel(level.id);
    }
  }
}

}  // namespace scoopwell
