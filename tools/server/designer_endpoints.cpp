// What the level editor posts: a designer's uploads, clones and reviews, and an administrator's
// decisions. Each handler answers only a caller with the rights for it.
#include <fmt/core.h>

#include "data/db/rows.h"
#include "server/handlers.h"
#include "server/passwords.h"
#include "server/schema.h"
#include "server/users.h"

namespace scoopwell::server {
namespace {

using rows::LevelState;

// New levels take ids from 100000 up, clear of the packaged ones, and sort after every other.
std::optional<int> InsertLevel(Database& database, int stage, int creator,
                               const std::string& last_change, int state,
                               const std::string& leveldata) {
  return database.QueryValue<int>(
      "INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, "
      "difficulty) VALUES ((SELECT MAX(MAX(id) + 1, 100000) FROM Level), ?, "
      "(SELECT COALESCE(MAX(id), 0) + 1 FROM Level), ?, ?, ?, ?, 0) RETURNING id",
      stage, creator, last_change, state, leveldata);
}

// A level has one solution: a new one replaces it.
void ReplaceSolution(Database& database, int level_id, const std::string& solution,
                     const std::string& now) {
  database.Execute("DELETE FROM LevelSolution WHERE level_id = ?", level_id);
  database.Execute(
      "INSERT INTO LevelSolution (level_id, solution, last_change, uploaded) VALUES (?, ?, ?, 1)",
      level_id, solution, now);
}

std::optional<rows::Level> FindLevel(Database& database, int level_id) {
  return database.QueryFirst<rows::Level>("SELECT * FROM Level WHERE id = ?", level_id);
}

// A designer edits, readies and submits their levels. Publishing and rejecting are an
// administrator's, and so is taking a published level back.
bool MayGiveState(const User& user, int state) {
  if (user.isAdministrator()) return true;
  const auto given = static_cast<LevelState>(state);
  return given == LevelState::New || given == LevelState::InReview || given == LevelState::Ready;
}

std::optional<User> FindDesigner(Database& database, const Form& form) {
  std::optional<User> user = FindCaller(database, form);
  if (user && !user->isDesigner()) return std::nullopt;
  return user;
}

json LoginWithEmail(Database& database, const Form& form) {
  const auto found = database.QueryFirst<Secret>(
      "SELECT id, password_salt, password_hash FROM User WHERE email = ? AND email != ''",
      form.Text("email"));
  if (!found || !PasswordMatches(*found, form.Text("password"))) return Error(kUnknownUser);
  const auto user = database.QueryFirst<User>("SELECT * FROM User WHERE id = ?", found->id);
  return LogIn(database, *user, "");
}

// A new level (id 0), or a designer's changes to one of theirs. An administrator may change any.
json UploadLevel(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  int level_id = form.Int("level_id");
  const std::string now = ReadClock(database);
  if (level_id == 0) {
    if (!MayGiveState(*user, form.Int("state"))) return Error(kUnknownUser);
    TickClock(database);
    const auto made = InsertLevel(database, rows::Level::kShowroomStage, user->id, now,
                                  form.Int("state"), form.Text("leveldata"));
    if (!made) return Error(kStorageFailed);
    return {{"error", 0}, {"level_id", *made}, {"sort_order", *made}};
  }
  const auto level = FindLevel(database, level_id);
  if (!level || !user->MayChange(level->creator)) return Error(kUnknownUser);
  // A submission without a state goes to review.
  const bool saving = !form.Text("new_state").empty();
  int state = saving ? form.Int("new_state") : static_cast<int>(LevelState::InReview);
  // Players keep a published level's content until an administrator publishes the new one.
  if (level->state == LevelState::Live && !user->isAdministrator()) {
    state = static_cast<int>(LevelState::InReview);
  }
  if (!MayGiveState(*user, state)) return Error(kUnknownUser);
  TickClock(database);
  database.Execute("UPDATE Level SET leveldata = ?, state = ?, last_change = ? WHERE id = ?",
                   form.Text("leveldata"), state, now, level_id);
  if (const std::string solution = form.Text("solution"); !solution.empty()) {
    ReplaceSolution(database, level_id, solution, now);
  }
  if (const std::string picture = form.Text("screenshot"); !picture.empty()) {
    database.Execute("INSERT OR REPLACE INTO Screenshot VALUES (?, ?)", level_id, picture);
  }
  return {{"error", 0}, {"level_id", level_id}, {"state", state}, {"last_change", now}};
}

// An administrator publishes or rejects any level; a designer may only take their own back to
// editing while it is not published.
json ChangeLevelState(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  const int level_id = form.Int("level_id");
  const int state = form.Int("state");
  const auto level = FindLevel(database, level_id);
  if (!level) return Error(kBadRequest);
  const bool own = level->creator == user->id && state == static_cast<int>(LevelState::New) &&
                   level->state != LevelState::Live;
  if (!own && !user->isAdministrator()) return Error(kUnknownUser);
  const std::string now = ReadClock(database);
  TickClock(database);
  database.Execute("UPDATE Level SET state = ?, last_change = ? WHERE id = ?", state, now,
                   level_id);
  // Players get solutions only of published levels, so one recorded earlier is sent again now,
  // past the cursors of the players who synced while the level was in review.
  if (state == static_cast<int>(LevelState::Live)) {
    database.Execute("UPDATE LevelSolution SET uploaded = uploaded WHERE level_id = ?", level_id);
  }
  return {{"error", 0}, {"last_sync", now}, {"level_id", level_id}, {"state", state}};
}

struct Comment {
  Columns columns() {
    return {{"id", id},           {"user_id", user_id}, {"level_id", level_id},
            {"comment", comment}, {"date", date},       {"username", username}};
  }

  int id = 0;
  int user_id = 0;
  int level_id = 0;
  std::string comment;
  std::string date;
  std::string username;
};

// What every designer submitted since the cursor, for designers only, and what was written since
// about the caller's own levels.
json SyncShowroom(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  const auto levels = database.Query<rows::Level>(
      "SELECT * FROM Level WHERE state = ? AND stage_id = ? AND last_change > ? "
      "ORDER BY last_change",
      static_cast<int>(LevelState::InReview), rows::Level::kShowroomStage, form.Text("last_sync"));
  const auto comments = database.Query<Comment>(
      "SELECT c.* FROM LevelComment c JOIN Level l ON l.id = c.level_id "
      "WHERE l.creator = ? AND c.date > ? ORDER BY c.id",
      user->id, form.Text("last_sync"));
  return Found({{"last_sync", ReadClock(database)},
                {"levels", ToJson(levels)},
                {"comments", ToJson(comments)}});
}

// The caller's own levels changed since the cursor, with their solutions.
json SyncMyLevels(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  const auto levels = database.Query<rows::Level>(
      "SELECT * FROM Level WHERE creator = ? AND last_change > ? ORDER BY last_change", user->id,
      form.Text("last_sync"));
  const auto solutions = database.Query<rows::LevelSolution>(
      "SELECT s.* FROM LevelSolution s JOIN Level l ON l.id = s.level_id "
      "WHERE l.creator = ? AND s.last_change > ?",
      user->id, form.Text("last_sync"));
  return Found({{"last_sync", ReadClock(database)},
                {"levels", ToJson(levels)},
                {"solutions", ToJson(solutions)}});
}

json GetClones(Database& database, const Form& form) {
  const int level = form.Int("level_id");
  json clones = json::array();
  for (const rows::Level& clone : database.Query<rows::Level>(
           "SELECT l.* FROM Level l JOIN LevelClone c ON c.clone_id = l.id WHERE c.source_id = ? "
           "ORDER BY l.id",
           level)) {
    clones.push_back(clone.id);
  }
  const int source =
      database.QueryValue<int>("SELECT source_id FROM LevelClone WHERE clone_id = ?", level)
          .value_or(0);
  return {{"error", 0}, {"clones", clones}, {"cloned_from", source}};
}

// A copy of a submitted or live level, for the caller to edit. Only its designer or an
// administrator may copy it, and a designer's copy goes where designers' levels are.
json CloneLevel(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  const auto source = FindLevel(database, form.Int("level_id"));
  if (!source) return Error(kBadRequest);
  const int stage = form.Int("to_stage_id");
  if (!user->MayChange(source->creator)) return Error(kUnknownUser);
  if (stage != rows::Level::kShowroomStage && !user->isAdministrator()) {
    return Error(kUnknownUser);
  }
  TickClock(database);
  const auto made = InsertLevel(database, stage, user->id, ReadClock(database),
                                static_cast<int>(LevelState::New), source->leveldata);
  if (!made) return Error(kStorageFailed);
  database.Execute("INSERT INTO LevelClone VALUES (?, ?)", *made, source->id);
  return {{"error", 0}, {"level_id", *made}};
}

// A solution on its own, in compressed form, from the level's designer or an administrator. That
// of a published level is the hint that players replay, so only an administrator replaces it.
// Clients read either form, so it is kept as it came.
json UploadCompressedSolution(Database& database, const Form& form) {
  const std::optional<User> user = FindDesigner(database, form);
  if (!user) return Error(kUnknownUser);
  const int level_id = form.Int("level_id");
  const std::string solution = form.Text("solution_zip");
  const auto level = FindLevel(database, level_id);
  if (!level || solution.empty()) return Error(kBadRequest);
  if (!user->MayChange(level->creator)) return Error(kUnknownUser);
  if (level->state == LevelState::Live && !user->isAdministrator()) return Error(kUnknownUser);
  const std::string now = ReadClock(database);
  TickClock(database);
  ReplaceSolution(database, level_id, solution, now);
  return {{"error", 0}, {"level_id", level_id}, {"last_change", now}};
}

// An administrator's new picture of a level.
json UploadScreenshot(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !user->isAdministrator()) return Error(kUnknownUser);
  const std::string picture = form.Text("screenshot");
  if (picture.empty()) return Error(kBadRequest);
  database.Execute("INSERT OR REPLACE INTO Screenshot VALUES (?, ?)", form.Int("level_id"),
                   picture);
  return Done();
}

// There is no chat service behind this server: every level's discussion is a page of its own.
json GetSlackLink(Database&, const Form& form) {
  return {{"error", 0},
          {"permalink", fmt::format("http://127.0.0.1/levels/{}", form.Int("level_id"))}};
}

}  // namespace

void AddDesignerEndpoints(Endpoints& endpoints) {
  endpoints.insert({
      {"login_with_email.php", LoginWithEmail},
      {"wizards/upload_level.php", UploadLevel},
      {"wizards/change_level_state.php", ChangeLevelState},
      {"wizards/upload_screenshot.php", UploadScreenshot},
      {"wizards/upload_compressed_solution.php", UploadCompressedSolution},
      {"wizards/get_clones.php", GetClones},
      {"wizards/clone_level.php", CloneLevel},
      {"wizards/sync_showroom.php", SyncShowroom},
      {"wizards/sync_my_levels.php", SyncMyLevels},
      {"wizards/get_slack_link.php", GetSlackLink},
  });
}

}  // namespace scoopwell::server
