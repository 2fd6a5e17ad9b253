/*
 * Opens the server's SQLite file, building it first when it is missing, and keeps the single Clock
 * row from which changes take their times. Create fills a draft with the packaged content, adds
 * tables, triggers and settings in one transaction, and renames it into place. After that the
 * triggers tick the clock and stamp content changes by themselves, while ReadClock and TickClock
 * serve code that needs the time directly.
 */
#include "server/schema.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/package.h"

namespace scoopwell::server {
namespace {

constexpr const char* kPackagedContent = "ScoopWell2-LocalDB.db";

// Added to the tables of content/schema.
constexpr const char* kTables = R"(
CREATE TABLE Clock (now TEXT);
INSERT INTO Clock VALUES (datetime('now'));

-- `redeem_solutions` is a gift that the next sign-in hands over.
CREATE TABLE User (
  id INTEGER PRIMARY KEY, username TEXT DEFAULT '', admin_level INTEGER DEFAULT 0,
  redeem_solutions INTEGER DEFAULT 0, googleplay_id TEXT DEFAULT '', cohort TEXT DEFAULT '',
  email TEXT DEFAULT '', password_salt TEXT DEFAULT '', password_hash TEXT DEFAULT '');

CREATE TABLE LevelStats (
  user_id INTEGER, level_id INTEGER, unlocked INTEGER, solved INTEGER, solution_unlocked INTEGER,
  time_spent INTEGER, restarts INTEGER, solved_times INTEGER, p1 INTEGER, p2 INTEGER,
  stars INTEGER, last_change TEXT, PRIMARY KEY (user_id, level_id));

-- The newest row, a JSON object, goes out with every sign-in.
-- Each player's stars for a designer's level, 1 to 5.
CREATE TABLE LevelRating (
  user_id INTEGER, level_id INTEGER, rating INTEGER, PRIMARY KEY (user_id, level_id));

-- Which level each clone was made from.
CREATE TABLE LevelClone (clone_id INTEGER PRIMARY KEY, source_id INTEGER);

-- What players wrote about a designer's level; the showroom sync hands them to its designer.
CREATE TABLE LevelComment (
  id INTEGER PRIMARY KEY, user_id INTEGER, level_id INTEGER, comment TEXT, date TEXT,
  username TEXT);

-- The JPEG that a designer sent with their level.
CREATE TABLE Screenshot (level_id INTEGER PRIMARY KEY, jpeg BLOB);

CREATE TABLE LoginMessage (id INTEGER PRIMARY KEY, message TEXT);

-- Every accepted post. For reports and events this is all that is kept.
CREATE TABLE Request (
  id INTEGER PRIMARY KEY AUTOINCREMENT, endpoint TEXT, received TEXT DEFAULT CURRENT_TIMESTAMP);
CREATE TABLE RequestField (request_id INTEGER, name TEXT, value TEXT);
)";

// MAX compares text, which works because datetime writes fixed-width times with the year first.
// With the clock at 12:00:05, a tick at 12:00:05 gives 12:00:06, and one at 12:00:30 gives
// 12:00:30.
constexpr const char* kTick =
    "UPDATE Clock SET now = MAX(datetime('now'), datetime(now, '+1 second'))";

std::string Trigger(std::string_view table, std::string_view event, std::string_view stamp,
                    std::string_view condition = "TRUE") {
  // The tick runs before the stamp, so the stamp reads the new time and not that of the previous
  // change.
  return fmt::format("CREATE TRIGGER {0}_{1} AFTER {1} ON {0} WHEN {2} BEGIN {3}; {4}; END;", table,
                     event, condition, kTick, stamp);
}

std::string StampRow(std::string_view table) {
  // The stamp is itself an UPDATE, so the UPDATE trigger relies on recursive triggers being off,
  // as is SQLite's default; otherwise it would fire itself again and again.
  return fmt::format("UPDATE {} SET last_change = (SELECT now FROM Clock) WHERE rowid = NEW.rowid",
                     table);
}

// Triggers stamp the changes, so an edit made with any SQLite tool reaches the players too.
std::string Triggers() {
  std::string script;
  for (const char* table : {"Level", "Stage", "LevelSolution"}) {
    for (const char* event : {"INSERT", "UPDATE"}) script += Trigger(table, event, StampRow(table));
  }
  // These are sent whole, so each has one time, in `Version`.
  for (const char* table : {"Reward", "app_config"}) {
    const std::string stamp =
        fmt::format("REPLACE INTO Version SELECT '{}', now FROM Clock", table);
    // DELETE is covered here because the time lives in Version and outlasts the row. In the tables
    // above, a deleted row would have nowhere to carry its stamp.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) script += Trigger(table, event, stamp);
  }
  // Only a row inserted without a time is stamped. LevelStats has no UPDATE trigger, so a
  // last_change written by an UPDATE stands.
  return script +
         Trigger("LevelStats", "INSERT", StampRow("LevelStats"), "NEW.last_change IS NULL");
}

// The file takes its name only once it is complete.
bool Create(const std::string& path) {
  const std::string draft = path + ".new";
  const std::optional<std::string> content = package::Read(kPackagedContent);
  // SQLite treats a log beside a database as belonging to it, so leftovers of an earlier file must
  // go before new content appears under either name.
  Database::RemoveLogs(path);
  Database::RemoveLogs(draft);
  if (!content || !ReplaceFile(draft, *content)) return false;
  // Every player of this server may try the level editor.
  constexpr const char* kOpenEditor =
      "REPLACE INTO app_config (prop, val) VALUES ('level_editor_available', '1'), "
      "('level_rating', '1');";
  // The settings come after the triggers, so that this change to app_config is stamped too. The
  // temporary Database is destroyed at the end of the condition, before the draft is renamed.
  if (!Database(draft).ExecuteScript(
          fmt::format("BEGIN; {} {} {} COMMIT", kTables, Triggers(), kOpenEditor))) {
    return false;
  }
  return std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

std::unique_ptr<Database> OpenDatabase(const std::string& path) {
  if (!FileExists(path) && !Create(path)) return nullptr;
  auto database = std::make_unique<Database>(path);
  // A file that yields no clock time is refused, since stamps and sign-ins depend on it.
  if (!database->UseQuickCommits() || ReadClock(*database).empty()) return nullptr;
  return database;
}

std::string ReadClock(Database& database) {
  return database.QueryValue<std::string>("SELECT now FROM Clock").value_or("");
}

void TickClock(Database& database) { database.Execute(kTick); }

}  // namespace scoopwell::server
