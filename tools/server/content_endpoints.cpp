// What every player syncs and fetches: levels, stages, solutions, rewards and settings.
#include <fmt/core.h>

#include "data/db/rows.h"
#include "platform/base/parse.h"
#include "server/handlers.h"
#include "server/users.h"

namespace scoopwell::server {
namespace {

using rows::LevelState;

// Stages that are not out yet are for the editor. Players hear of removed rows too, so that they
// drop them.
std::string StagesVisibleTo(const Form& form) {
  if (form.Int("kiln_editor") == 1) return "TRUE";
  return fmt::format("state IN ({}, {})", static_cast<int>(LevelState::Live),
                     static_cast<int>(LevelState::Removed));
}

// Players see what is published. In the editor a designer also sees what others submitted, as the
// showroom shows it, and their own levels in every state.
std::string LevelsVisibleTo(Database& database, const Form& form) {
  if (form.Int("kiln_editor") != 1) return ReadableLevels(std::nullopt, false);
  const std::optional<User> caller = FindCaller(database, form);
  return ReadableLevels(caller, caller && caller->isDesigner());
}

// A recorded solution shows how to win its level, so it goes only with a published level or to
// the level's own designer.
std::string SolutionsVisibleTo(Database& database, const Form& form) {
  return "level_id IN (SELECT id FROM Level WHERE " +
         ReadableLevels(FindCaller(database, form), false) + ")";
}

// The oldest changes after the cursor, and the cursor that follows them. A limit of 0 is none.
template <typename Record>
json SyncRows(Database& database, const Form& form, const char* member, std::string_view filter) {
  const int limit = form.Int("limit");
  const auto changed = database.Query<Record>(
      fmt::format("SELECT * FROM {} WHERE last_change > ? AND {} ORDER BY last_change LIMIT ?",
                  Record::kTable, filter),
      form.Text("last_sync"), limit > 0 ? limit : -1);
  if (changed.empty()) return NothingNew();
  return Found({{"last_sync", changed.back().last_change}, {member, ToJson(changed)}});
}

// The whole table, when any of it changed after the cursor.
template <typename Record>
json SyncTable(Database& database, const Form& form, const char* member) {
  const auto changed = database.QueryValue<std::string>(
      "SELECT last_change FROM Version WHERE name = ? AND last_change > ?", Record::kTable,
      form.Text("last_sync"));
  if (!changed) return NothingNew();
  const auto all = database.Query<Record>(fmt::format("SELECT * FROM {}", Record::kTable));
  return Found({{"last_sync", *changed}, {member, ToJson(all)}});
}

json SyncAppConfig(Database& database, const Form& form) {
  json reply = SyncTable<rows::AppConfig>(database, form, "app_config");
  if (reply.contains("app_config")) {
    for (json& row : reply["app_config"]) row = json::array({row["prop"], row["val"]});
  }
  return reply;
}

json SyncRewards(Database& database, const Form& form) {
  return SyncTable<rows::Reward>(database, form, "rewards");
}

json SyncStages(Database& database, const Form& form) {
  return SyncRows<rows::Stage>(database, form, "stages", StagesVisibleTo(form));
}

json SyncLevels(Database& database, const Form& form) {
  return SyncRows<rows::Level>(database, form, "levels", LevelsVisibleTo(database, form));
}

json SyncSolutions(Database& database, const Form& form) {
  return SyncRows<rows::LevelSolution>(database, form, "solutions",
                                       SolutionsVisibleTo(database, form));
}

json GetLevel(Database& database, const Form& form) {
  const std::string query =
      "SELECT * FROM Level WHERE id = ? AND " + LevelsVisibleTo(database, form);
  return Listing("levels", ToJson(database.Query<rows::Level>(query, form.Int("level_id"))));
}

// A link may lead to a level in any state that its follower may read: a player may be sent one
// that is in review, to rate it. One that the caller holds already is left out.
json GetSpecificLevel(Database& database, const Form& form) {
  const std::string query = "SELECT * FROM Level WHERE id = ? AND last_change != ? AND " +
                            ReadableLevels(FindCaller(database, form), true);
  return Listing("levels", ToJson(database.Query<rows::Level>(query, form.Int("level_id"),
                                                              form.Text("last_level_change"))));
}

json SolutionsOf(Database& database, const Form& form, std::string_view level_ids) {
  const std::string query =
      "SELECT * FROM LevelSolution WHERE level_id = ? AND " + SolutionsVisibleTo(database, form);
  std::vector<rows::LevelSolution> solutions;
  for (const std::string_view id : Split(level_ids, ',')) {
    const auto solution = database.QueryFirst<rows::LevelSolution>(query, ParseInt(id).value_or(0));
    if (solution) solutions.push_back(*solution);
  }
  return Listing("solutions", ToJson(solutions));
}

json GetSolution(Database& database, const Form& form) {
  return SolutionsOf(database, form, form.Text("level_id"));
}

json GetSolutions(Database& database, const Form& form) {
  return SolutionsOf(database, form, form.Text("level_ids"));
}

json SyncSolution(Database& database, const Form& form) {
  const json newer = ToJson(database.Query<rows::LevelSolution>(
      "SELECT * FROM LevelSolution WHERE level_id = ? AND last_change > ? AND " +
          SolutionsVisibleTo(database, form),
      form.Int("level_id"), form.Text("last_change")));
  return newer.empty() ? NothingNew() : Found(newer[0]);
}

}  // namespace

void AddContentEndpoints(Endpoints& endpoints) {
  endpoints.insert({
      {"sync_app_config.php", SyncAppConfig},
      {"sync_stages.php", SyncStages},
      {"sync_levels.php", SyncLevels},
      {"sync_solutions.php", SyncSolutions},
      {"sync_rewards.php", SyncRewards},
      {"get_level.php", GetLevel},
      {"get_solution.php", GetSolution},
      {"get_solutions.php", GetSolutions},
      {"wizards/get_specific_level.php", GetSpecificLevel},
      {"wizards/sync_solution.php", SyncSolution},
  });
}

}  // namespace scoopwell::server
