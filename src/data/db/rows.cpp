/*
 * Ties the members of each row type to the column names under which the database knows them.
 * Database templates such as Query and InsertOrReplace work on these types, so a member takes part
 * in loading and storing through its entry in columns(). The names have to agree with the tables,
 * or with the aliases of a query where a type is filled from a join. JSON texts inside rows are
 * carried here as plain strings and interpreted elsewhere, by the methods of Stage and Reward.
 */
#include "data/db/rows.h"

#include <fmt/core.h>

#include <utility>

namespace scoopwell {
namespace rows {

// LocalDB::UpdateLevel spells out its own column list, so a column added here has to be considered
// there as well.
Columns Level::columns() {
  return {{"id", id},
          {"stage_id", stage_id},
          {"sort_order", sort_order},
          {"creator", creator},
          {"last_change", last_change},
          {"state", state},
          {"leveldata", leveldata},
          {"uploaded", uploaded},
          {"difficulty", difficulty},
          {"live_date", live_date}};
}

// The release date and the required app version are not columns; they sit in the JSON of
// stagedata, which ReadConditions takes apart.
Columns Stage::columns() {
  return {{"id", id},
          {"title", title},
          {"last_change", last_change},
          {"state", state},
          {"theme_index", theme_index},
          {"stagedata", stagedata},
          {"required_score_to_unlock", required_score_to_unlock},
          {"picker_id", picker_id},
          {"sort_order", sort_order}};
}

// The solution text may be compressed, as LocalDB::UpdateSolution compresses plain JSON before it
// stores the row.
Columns LevelSolution::columns() {
  return {{"level_id", level_id},
          {"solution", solution},
          {"last_change", last_change},
          {"uploaded", uploaded}};
}

Columns Reward::columns() {
  return {
      {"id", id}, {"level_id", level_id}, {"reward_type", reward_type}, {"data", data}, {"p1", p1},
      {"p2", p2}};
}

Columns AppConfig::columns() { return {{"prop", prop}, {"val", val}}; }

// Column names cannot hold the hyphen of a language code without quoting, so zhHans stands here
// for what Find knows as zh-Hans. A new language needs an entry in both lists.
Columns Localization::columns() {
  return {{"key", key},       {"en", en},
          {"zhHans", zhHans}, {"zhHant", zhHant},
          {"fr", fr},         {"de", de},
          {"it", it},         {"ja", ja},
          {"ko", ko},         {"pt", pt},
          {"ru", ru},         {"es", es},
          {"sv", sv},         {"description", description}};
}

// The pointer leads into this row, so it is valid only while the row lives, and writing through it
// changes the row. The match is exact: "zh-Hans" is found, while "zhHans" or "en-US" gives null.
// The description column can be asked for in the same way.
std::string* Localization::Find(std::string_view language) {
  const std::pair<std::string_view, std::string*> members[] = {{"en", &en},
                                                               {"zh-Hans", &zhHans},
                                                               {"zh-Hant", &zhHant},
                                                               {"fr", &fr},
                                                               {"de", &de},
                                                               {"it", &it},
                                                               {"ja", &ja},
                                                               {"ko", &ko},
                                                               {"pt", &pt},
                                                               {"ru", &ru},
                                                               {"es", &es},
                                                               {"sv", &sv},
                                                               {"description", &description}};
  for (const auto& [code, member] : members) {
    if (code == language) return member;
  }
  return nullptr;
}

// GetUserRewardListForStage fills this type from a join, so its result columns must keep these
// three names.
Columns UserReward::columns() { return {{"reward_id", reward_id}, {"state", state}, {"q0", q0}}; }

Columns CollectedCoin::columns() { return {{"level_id", level_id}, {"coin_id", coin_id}}; }

Columns LevelFeedback::columns() {
  return {{"id", id},           {"user_id", user_id}, {"leveL_id", level_id},
          {"comment", comment}, {"date", date},       {"from_username", from_username},
          {"unread", unread}};
}

std::string LevelFeedback::ToString() const {
  return fmt::format("[id: Id={}, comment={}, unread={}]", id, comment, unread);
}

// Filled by the join in GetLevelsAndSolved, which renames Level.id to level_id to match.
Columns LevelAndSolved::columns() {
  return {{"level_id", level_id}, {"solved", solved}, {"unlocked", unlocked}};
}

}  // namespace rows

// StoreAndReport replaces whole rows through this list. A table column left out here would fall
// back to its default at each store, so a new column must be added here too.
Columns LevelStats::columns() {
  return {{"level_id", level_id},
          {"unlocked", unlocked},
          {"solved", solved},
          {"solution_unlocked", solution_unlocked},
          {"p1", p1},
          {"p2", p2},
          {"p3", p3},
          {"time_spent", time_spent},
          {"restarts", restarts},
          {"solved_times", solved_times},
          {"stars", stars},
          {"uploaded", uploaded}};
}

// A short form for the log, with only the id and the two flags; scores, times and counters are
// left out.
std::string LevelStats::ToString() const {
  return fmt::format("[Level: Id={}, unlocked={} solved={} ]", level_id, unlocked, solved);
}

}  // namespace scoopwell
