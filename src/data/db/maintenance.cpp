// LocalDB: clean-ups that make a content file smaller.

#include <fmt/format.h>

#include "core/game_globals.h"
#include "data/db/designer_cursors.h"
#include "data/local_db.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

constexpr int kShowroomDays = 7;

// Which stages of a picker keep their solutions: the first few, and those released lately or soon.
struct KeepRule {
  int picker;
  // Counted from the start of the order that GetStages gives, and kept whatever their release
  // date.
  int firstStages;
  int daysSinceRelease;
  int daysUntilRelease;
};
// For the main picker this keeps the first 10 stages, and after them those released less than 2
// days ago or due in less than 14.
constexpr KeepRule kKeepRules[] = {{rows::Stage::kMainPicker, 10, 2, 14},
                                   {rows::Stage::kInsanePicker, 1, 30, 70}};

bool IsNearRelease(const rows::Stage& stage, const KeepRule& rule) {
  // The value is negative once the release has passed. With 2 and 14 days the open interval runs
  // from -172800 to 1209600 seconds. A stage without a release date gives 0 and so counts as near.
  // Passing false keeps a beta tester's bypass from changing the answer.
  const int seconds = stage.SecondsTilRelease(false);
  const bool near = seconds > -rule.daysSinceRelease * DateTime::kSecondsPerDay &&
                    seconds < rule.daysUntilRelease * DateTime::kSecondsPerDay;
  if (near) {
    Log("keptStage:{} secs to release:{}", stage.id, seconds);
  } else {
    Log("stage passed:{}", stage.id);
  }
  return near;
}

}  // namespace

void LocalDB::RemoveAllLevelsAndStages() {
  content().ExecuteScript("DELETE FROM LevelSolution; DELETE FROM Level; DELETE FROM Stage");
  RewindCursor(kShowroomCursorKey, kShowroomDays);
  // Deleting rows leaves free pages inside the file; Vacuum rebuilds it without them, so it has to
  // come after the deletes.
  content().ExecuteScript("Vacuum;");
}

void LocalDB::RemoveLevelsNotLive() {
  // Solutions go first because the subquery finds them through the Level rows that the next
  // statement deletes. The test is the stage id, not the level's state.
  content().Execute(
      "DELETE FROM LevelSolution"
      " WHERE level_id IN (SELECT id FROM Level WHERE stage_id <= 0 AND id != ?)",
      GameGlobals::mainMenuLevelID);
  content().Execute("DELETE FROM Level WHERE stage_id <= 0 AND id NOT IN (?, ?)",
                    GameGlobals::mainMenuLevelID, GameGlobals::scratchLevelID);
  RewindCursor(kShowroomCursorKey, kShowroomDays);
  content().ExecuteScript("Vacuum;");
}

void LocalDB::RemoveSomeSolutions() {
  std::vector<int> kept;
  for (const KeepRule& rule : kKeepRules) {
    int index = 0;
    for (const Stage& stage : GetStages(rule.picker)) {
      // The index advances for each stage, and the release date is looked at only once the first
      // stages are used up.
      if (index++ < rule.firstStages || IsNearRelease(stage, rule)) kept.push_back(stage.id);
    }
  }
  // The ids travel as one bound JSON array, such as [3,7], which json_each unfolds into rows. With
  // nothing kept the text is [], and the solutions of levels in all stages are deleted.
  const std::string keptList = fmt::format("[{}]", fmt::join(kept, ","));
  Log("Delete the solutions outside the stages {}", keptList);
  content().Execute(
      "DELETE FROM LevelSolution WHERE level_id IN"
      " (SELECT id FROM Level WHERE stage_id NOT IN (SELECT value FROM json_each(?)))",
      keptList);
  content().ExecuteScript("Vacuum;");
}

}  // namespace scoopwell
