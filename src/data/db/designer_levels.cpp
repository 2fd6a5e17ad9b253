// LocalDB: the rows that a designer makes and changes in the editor.

#include "data/local_db.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/storage/database.h"

namespace scoopwell {

// The row starts with empty level data and marked as not uploaded. Its creator is 0 when `user_id`
// isn't a number, and the searches for the player's own levels below use the same fallback.
void LocalDB::InsertNewLevel(int level_id, int stage_id, float sort_order, LevelState state) {
  Log("insert new level:{}", level_id);
  content().Execute(
      "INSERT INTO Level (id, stage_id, sort_order, creator, state, leveldata, uploaded)"
      " VALUES (?, ?, ?, ?, ?, '', 0)",
      level_id, stage_id, sort_order, ParseInt(user_id).value_or(0), state);
}

void LocalDB::UpdateLevelData(int level_id, std::string_view leveldata, int uploaded) {
  // The update alone would pass over an unknown id without a word; the look-up is there to log it.
  if (!GetLevelForID(level_id)) return Log("UpdateLevel {} was not in db", level_id);
  content().Execute("UPDATE Level SET leveldata = ?, uploaded = ? WHERE id = ?", leveldata,
                    uploaded, level_id);
}

// An id without a row changes nothing here, and nothing is logged.
void LocalDB::UpdateLevelState(int level_id, LevelState state, int uploaded) {
  content().Execute("UPDATE Level SET state = ?, uploaded = ? WHERE id = ?", state, uploaded,
                    level_id);
}

void LocalDB::UpdateLevelLastChange(int level_id, std::string_view last_change) {
  content().Execute("UPDATE Level SET last_change = ? WHERE id = ?", last_change, level_id);
}

std::vector<LocalDB::Level> LocalDB::GetLevelsByCreator(int user_id, bool includePublished) const {
  if (includePublished) {
    return content().Query<Level>("SELECT * FROM Level WHERE creator = ? ORDER BY id DESC",
                                  user_id);
  }
  // Leaves out removed levels as well as live ones, whereas `GetLevelsByCreatorExcludingLive`
  // still lists the removed.
  return content().Query<Level>(
      "SELECT * FROM Level WHERE creator = ? AND state NOT IN (?, ?) ORDER BY id DESC", user_id,
      LevelState::Live, LevelState::Removed);
}

std::vector<LocalDB::Level> LocalDB::GetLevelsForID(int level_id) const {
  return content().Query<Level>("SELECT * FROM Level WHERE id = ?", level_id);
}

std::vector<LocalDB::Level> LocalDB::GetStageLevelsLiveAndInReview(int stage_id) const {
  return content().Query<Level>(
      "SELECT * FROM Level WHERE stage_id = ? AND state >= ? ORDER BY sort_order", stage_id,
      LevelState::InReview);
}

std::vector<LocalDB::Level> LocalDB::GetLevelsByCreatorExcludingLive(int user_id) const {
  return content().Query<Level>(
      "SELECT * FROM Level WHERE creator = ? AND state != ? ORDER BY id DESC", user_id,
      LevelState::Live);
}

// Removed and ready levels are passed over: the states run New, InReview, Live, Removed, Ready.
int LocalDB::FindNextLevelByMe(int level_id) const {
  // With the player's levels 4 (New), 7 (Removed) and 9 (Live), the one after 4 is 9. MIN over no
  // rows yields a row holding NULL, so staying on `level_id` at the end of the list depends on
  // `QueryValue` treating NULL as no value.
  return content()
      .QueryValue<int>("SELECT MIN(id) FROM Level WHERE creator = ? AND state <= ? AND id > ?",
                       ParseInt(user_id).value_or(0), LevelState::Live, level_id)
      .value_or(level_id);
}

int LocalDB::FindPrevLevelByMe(int level_id) const {
  // The mirror image of the search above: from 9 it passes over the removed 7 and finds 4.
  return content()
      .QueryValue<int>("SELECT MAX(id) FROM Level WHERE creator = ? AND state <= ? AND id < ?",
                       ParseInt(user_id).value_or(0), LevelState::Live, level_id)
      .value_or(level_id);
}

// On 20 June a player sees what changed from 5 June on, and an admin what changed within 365 days.
// The bounds are passed as text, so `last_change` has to be written in the form that `ToString`
// gives, or the comparison goes astray.
std::vector<LocalDB::Level> LocalDB::GetShowroomLevels() const {
  const DateTime now = WallClock::Get().Now();
  const std::string start =
      now.AddSeconds(-(isAdmin ? 365 : 15) * DateTime::kSecondsPerDay).ToString();
  // Reaches two days ahead, so a level whose time is somewhat later than this device's clock is
  // still listed.
  const std::string end = now.AddSeconds(2 * DateTime::kSecondsPerDay).ToString();
  Log("Get Showroom levels from:{} to:{}", start, end);
  return content().Query<Level>(
      "SELECT * FROM Level WHERE state = ? AND stage_id = ? AND last_change BETWEEN ? AND ?"
      " ORDER BY last_change DESC",
      LevelState::InReview, Level::kShowroomStage, start, end);
}

}  // namespace scoopwell
