#include "server/endpoints.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "data/db/rows.h"
#include "platform/base/parse.h"
#include "server/form.h"
#include "server/passwords.h"
#include "server/schema.h"

namespace scoopwell::server {
namespace {

using nlohmann::json;
using rows::LevelState;

// Values of a reply's "error".
constexpr int kBadRequest = 1;
constexpr int kUnknownUser = 2;
constexpr int kStorageFailed = 3;
constexpr int kWrongChecksum = -1000;

json Error(int error) { return {{"error", error}}; }
json Done() { return Error(0); }
json NothingNew() { return {{"error", 0}, {"status", 0}}; }

json Found(json members) {
  members.update({{"error", 0}, {"status", 1}});
  return members;
}

template <typename Record>
json ToJson(std::vector<Record> records) {
  json list = json::array();
  for (Record& record : records) {
    json& object = list.emplace_back();
    for (const Column& column : record.columns()) {
      const auto store = [&]<typename T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>)
          object[std::string(column.name())] = value;
      };
      std::visit(store, column.Get().content());
    }
  }
  return list;
}

// Content.

// Drafts are for the editor. Players hear of removed rows too, so that they drop them.
std::string VisibleTo(const Form& form) {
  if (form.Int("kiln_editor") == 1) return "TRUE";
  return fmt::format("state IN ({}, {})", static_cast<int>(LevelState::Live),
                     static_cast<int>(LevelState::Removed));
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
  return SyncRows<rows::Stage>(database, form, "stages", VisibleTo(form));
}

json SyncLevels(Database& database, const Form& form) {
  return SyncRows<rows::Level>(database, form, "levels", VisibleTo(form));
}

json SyncSolutions(Database& database, const Form& form) {
  return SyncRows<rows::LevelSolution>(database, form, "solutions", "TRUE");
}

json Listing(const char* member, const json& list) {
  return {{"error", 0}, {"status", list.empty() ? 0 : 1}, {member, list}};
}

json GetLevel(Database& database, const Form& form) {
  const std::string query = "SELECT * FROM Level WHERE id = ? AND " + VisibleTo(form);
  return Listing("levels", ToJson(database.Query<rows::Level>(query, form.Int("level_id"))));
}

// A link may lead to a level in any state. One that the caller holds already is left out.
json GetSpecificLevel(Database& database, const Form& form) {
  return Listing("levels", ToJson(database.Query<rows::Level>(
                               "SELECT * FROM Level WHERE id = ? AND last_change != ?",
                               form.Int("level_id"), form.Text("last_level_change"))));
}

json SolutionsOf(Database& database, std::string_view level_ids) {
  std::vector<rows::LevelSolution> solutions;
  for (const std::string_view id : Split(level_ids, ',')) {
    const auto solution = database.QueryFirst<rows::LevelSolution>(
        "SELECT * FROM LevelSolution WHERE level_id = ?", ParseInt(id).value_or(0));
    if (solution) solutions.push_back(*solution);
  }
  return Listing("solutions", ToJson(solutions));
}

json GetSolution(Database& database, const Form& form) {
  return SolutionsOf(database, form.Text("level_id"));
}

json GetSolutions(Database& database, const Form& form) {
  return SolutionsOf(database, form.Text("level_ids"));
}

json SyncSolution(Database& database, const Form& form) {
  const json newer = ToJson(database.Query<rows::LevelSolution>(
      "SELECT * FROM LevelSolution WHERE level_id = ? AND last_change > ?", form.Int("level_id"),
      form.Text("last_change")));
  return newer.empty() ? NothingNew() : Found(newer[0]);
}

// Users.

struct User {
  Columns columns() {
    return {{"id", id},
            {"username", username},
            {"admin_level", admin_level},
            {"redeem_solutions", redeem_solutions},
            {"googleplay_id", googleplay_id}};
  }

  int id = 0;
  std::string username;
  int admin_level = 0;
  int redeem_solutions = 0;
  std::string googleplay_id;
};

std::optional<User> FindCaller(Database& database, const Form& form) {
  return database.QueryFirst<User>("SELECT * FROM User WHERE id = ?", form.Int("user_id"));
}

User AddUser(Database& database) {
  return database.QueryFirst<User>("INSERT INTO User DEFAULT VALUES RETURNING *").value_or(User());
}

// Hands over the user's gift and the progress that the caller has not seen.
json LogIn(Database& database, const User& user, const std::string& last_login) {
  const auto unseen = database.Query<LevelStats>(
      "SELECT * FROM LevelStats WHERE user_id = ? AND last_change > ?", user.id, last_login);
  const json userinfo = {
      {"user_id", std::to_string(user.id)},  {"username", user.username},
      {"admin_level", user.admin_level},     {"redeem_solutions", user.redeem_solutions},
      {"googleplay_id", user.googleplay_id}, {"last_active", ReadClock(database)},
      {"levelstats", ToJson(unseen)}};
  database.Execute("UPDATE User SET redeem_solutions = 0 WHERE id = ?", user.id);
  // Whatever is uploaded from now on is later than this login.
  TickClock(database);
  return {{"error", 0}, {"userinfo", userinfo}};
}

json SignIn(Database& database, const Form& form) {
  std::optional<User> user = FindCaller(database, form);
  if (!user) user = AddUser(database);
  database.Execute("UPDATE User SET cohort = ? WHERE id = ?", form.Text("cohort"), user->id);

  json reply = LogIn(database, *user, form.Text("last_login"));
  const auto text =
      database.QueryValue<std::string>("SELECT message FROM LoginMessage ORDER BY id DESC LIMIT 1");
  const json message = json::parse(text.value_or(""), nullptr, false);
  if (message.is_object()) reply["login_message"] = message;
  return reply;
}

json LoginWithGooglePlay(Database& database, const Form& form) {
  const std::string account = form.Text("googleplay_id");
  if (account.empty()) return Error(kBadRequest);

  auto user = database.QueryFirst<User>("SELECT * FROM User WHERE googleplay_id = ?", account);
  if (!user) user = FindCaller(database, form);
  // A second account on the same device must not take over the first one's progress.
  if (!user || (!user->googleplay_id.empty() && user->googleplay_id != account)) {
    user = AddUser(database);
  }
  user->googleplay_id = account;
  user->username = form.Text("username");
  database.Execute("UPDATE User SET googleplay_id = ?, username = ? WHERE id = ?", account,
                   user->username, user->id);
  const bool sameUser = user->id == form.Int("user_id");
  return LogIn(database, *user, sameUser ? form.Text("last_login") : "");
}

// The clock does not tick here: the replies to a burst of uploads may arrive in any order, and
// each must name a time that covers them all.
json SetLevelStats(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user) return Error(kUnknownUser);
  const int level = form.Int("level_id");
  const std::string now = ReadClock(database);
  database.Execute("INSERT OR IGNORE INTO LevelStats (user_id, level_id) VALUES (?, ?)", user->id,
                   level);
  // A device that is behind may unlock a level that was solved on another. The solve stands.
  const bool merelyUnlocked = form.Int("unlocked") && !form.Int("solved");
  database.Execute(
      "UPDATE LevelStats SET unlocked = ?, solved = ?, solution_unlocked = ?, time_spent = ?, "
      "restarts = ?, solved_times = ?, stars = ?, last_change = ? "
      "WHERE user_id = ? AND level_id = ? AND NOT (solved IS 1 AND ?)",
      form.Int("unlocked"), form.Int("solved"), form.Int("solution_unlocked"),
      form.Int("time_spent"), form.Int("restarts"), form.Int("solved_times"), form.Int("stars"),
      now, user->id, level, merelyUnlocked);
  return {{"error", 0}, {"level_id", level}, {"last_active", now}};
}

json UpdateUserCohort(Database& database, const Form& form) {
  if (!FindCaller(database, form)) return Error(kUnknownUser);
  database.Execute("UPDATE User SET cohort = ? WHERE id = ?", form.Text("cohort"),
                   form.Int("user_id"));
  return Done();
}

// Designers.

// Bits of `admin_level`, as the game reads them.
constexpr int kAdministratorBit = 2;
constexpr int kDesignerBit = 4;

bool IsDesigner(const User& user) { return user.admin_level & (kDesignerBit | kAdministratorBit); }
bool IsAdministrator(const User& user) { return user.admin_level & kAdministratorBit; }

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
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
  int level_id = form.Int("level_id");
  const std::string now = ReadClock(database);
  TickClock(database);
  if (level_id == 0) {
    const auto made = database.QueryValue<int>(
        "INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, "
        "difficulty) VALUES ((SELECT MAX(MAX(id) + 1, 100000) FROM Level), ?, "
        "(SELECT COALESCE(MAX(id), 0) + 1 FROM Level), ?, ?, ?, ?, 0) RETURNING id",
        rows::Level::kShowroomStage, user->id, now, form.Int("state"), form.Text("leveldata"));
    if (!made) return Error(kStorageFailed);
    return {{"error", 0}, {"level_id", *made}, {"sort_order", *made}};
  }
  const auto creator = database.QueryValue<int>("SELECT creator FROM Level WHERE id = ?", level_id);
  if (!creator || (*creator != user->id && !IsAdministrator(*user))) return Error(kUnknownUser);
  // A submission without a state goes to review.
  const bool saving = !form.Text("new_state").empty();
  const int state = saving ? form.Int("new_state") : static_cast<int>(LevelState::InReview);
  database.Execute("UPDATE Level SET leveldata = ?, state = ?, last_change = ? WHERE id = ?",
                   form.Text("leveldata"), state, now, level_id);
  if (!form.Text("solution").empty()) {
    database.Execute("DELETE FROM LevelSolution WHERE level_id = ?", level_id);
    database.Execute(
        "INSERT INTO LevelSolution (level_id, solution, last_change, uploaded) VALUES (?, ?, ?, 1)",
        level_id, form.Text("solution"), now);
  }
  if (const std::string picture = form.Text("screenshot"); !picture.empty()) {
    database.Execute("INSERT OR REPLACE INTO Screenshot VALUES (?, ?)", level_id, picture);
  }
  return {{"error", 0}, {"level_id", level_id}, {"state", state}, {"last_change", now}};
}

// An administrator publishes or rejects any level; a designer may only take their own back to
// editing.
json ChangeLevelState(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
  const int level_id = form.Int("level_id");
  const int state = form.Int("state");
  const auto creator = database.QueryValue<int>("SELECT creator FROM Level WHERE id = ?", level_id);
  if (!creator) return Error(kBadRequest);
  const bool own = *creator == user->id && state == static_cast<int>(LevelState::New);
  if (!own && !IsAdministrator(*user)) return Error(kUnknownUser);
  const std::string now = ReadClock(database);
  TickClock(database);
  database.Execute("UPDATE Level SET state = ?, last_change = ? WHERE id = ?", state, now,
                   level_id);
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
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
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
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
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
// administrator may copy it.
json CloneLevel(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
  const auto source =
      database.QueryFirst<rows::Level>("SELECT * FROM Level WHERE id = ?", form.Int("level_id"));
  if (!source) return Error(kBadRequest);
  if (source->creator != user->id && !IsAdministrator(*user)) return Error(kUnknownUser);
  TickClock(database);
  const auto made = database.QueryValue<int>(
      "INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, "
      "difficulty) VALUES ((SELECT MAX(MAX(id) + 1, 100000) FROM Level), ?, "
      "(SELECT COALESCE(MAX(id), 0) + 1 FROM Level), ?, ?, ?, ?, 0) RETURNING id",
      form.Int("to_stage_id"), user->id, ReadClock(database), static_cast<int>(LevelState::New),
      source->leveldata);
  if (!made) return Error(kStorageFailed);
  database.Execute("INSERT INTO LevelClone VALUES (?, ?)", *made, source->id);
  return {{"error", 0}, {"level_id", *made}};
}

// A solution on its own, in compressed form, from the level's designer or an administrator.
// Clients read either form, so it is kept as it came.
json UploadCompressedSolution(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsDesigner(*user)) return Error(kUnknownUser);
  const int level_id = form.Int("level_id");
  const std::string solution = form.Text("solution_zip");
  const auto creator = database.QueryValue<int>("SELECT creator FROM Level WHERE id = ?", level_id);
  if (!creator || solution.empty()) return Error(kBadRequest);
  if (*creator != user->id && !IsAdministrator(*user)) return Error(kUnknownUser);
  const std::string now = ReadClock(database);
  TickClock(database);
  database.Execute("DELETE FROM LevelSolution WHERE level_id = ?", level_id);
  database.Execute(
      "INSERT INTO LevelSolution (level_id, solution, last_change, uploaded) VALUES (?, ?, ?, 1)",
      level_id, solution, now);
  return {{"error", 0}, {"level_id", level_id}, {"last_change", now}};
}

// An administrator's new picture of a level.
json UploadScreenshot(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  if (!user || !IsAdministrator(*user)) return Error(kUnknownUser);
  const std::string picture = form.Text("screenshot");
  if (picture.empty()) return Error(kBadRequest);
  database.Execute("INSERT OR REPLACE INTO Screenshot VALUES (?, ?)", form.Int("level_id"),
                   picture);
  return Done();
}

// Ratings.

json SetLevelRating(Database& database, const Form& form) {
  const std::optional<User> user = FindCaller(database, form);
  const int rating = form.Int("rating");
  if (!user) return Error(kUnknownUser);
  if (rating < 1 || rating > 5) return Error(kBadRequest);
  database.Execute("REPLACE INTO LevelRating VALUES (?, ?, ?)", user->id, form.Int("level_id"),
                   rating);
  return Done();
}

json GetLevelRating(Database& database, const Form& form) {
  const auto rating =
      database.QueryValue<int>("SELECT rating FROM LevelRating WHERE user_id = ? AND level_id = ?",
                               form.Int("user_id"), form.Int("level_id"));
  json reply = Done();
  if (rating) reply["rating"] = *rating;
  return reply;
}

json GetLevelFeedbackStats(Database& database, const Form& form) {
  const int level = form.Int("level_id");
  const double average =
      database.QueryValue<double>("SELECT AVG(rating) FROM LevelRating WHERE level_id = ?", level)
          .value_or(0);
  const int count =
      database.QueryValue<int>("SELECT COUNT(*) FROM LevelRating WHERE level_id = ?", level)
          .value_or(0);
  return {{"error", 0}, {"avg_rating", average}, {"sum_rating", count}};
}

// There is no chat service behind this server: every level's discussion is a page of its own.
json GetSlackLink(Database&, const Form& form) {
  return {{"error", 0},
          {"permalink", fmt::format("http://127.0.0.1/levels/{}", form.Int("level_id"))}};
}

// For posts that only need to be noted, as every post is.
json Acknowledge(Database&, const Form&) { return Done(); }

const std::map<std::string_view, json (*)(Database&, const Form&)> kEndpoints = {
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
    {"signin.php", SignIn},
    {"login_with_email.php", LoginWithEmail},
    {"wizards/upload_level.php", UploadLevel},
    {"wizards/change_level_state.php", ChangeLevelState},
    {"wizards/upload_screenshot.php", UploadScreenshot},
    {"wizards/upload_compressed_solution.php", UploadCompressedSolution},
    {"wizards/get_clones.php", GetClones},
    {"wizards/clone_level.php", CloneLevel},
    {"wizards/set_level_rating.php", SetLevelRating},
    {"wizards/sync_showroom.php", SyncShowroom},
    {"wizards/sync_my_levels.php", SyncMyLevels},
    // The game sends this one with a slash of its own.
    {"/wizards/get_level_rating.php", GetLevelRating},
    {"wizards/get_level_feedback_stats.php", GetLevelFeedbackStats},
    {"wizards/get_slack_link.php", GetSlackLink},
    {"login_with_googleplay.php", LoginWithGooglePlay},
    {"set_levelstats.php", SetLevelStats},
    {"update_user_cohort.php", UpdateUserCohort},
    {"level_skipped.php", Acknowledge},
    {"consume_solutions.php", Acknowledge},
    {"set_device_token.php", Acknowledge},
    {"report_levels_solved.php", Acknowledge},
    {"add_to_log.php", Acknowledge},
    {"log_event.php", Acknowledge},
    {"log_exception.php", Acknowledge},
};

const std::set<std::string_view> kPlainEndpoints = {"wizards/upload_level.php",
                                                    "wizards/upload_screenshot.php",
                                                    "wizards/upload_compressed_solution.php"};

void Note(Database& database, const std::string& endpoint, const Form& form) {
  const auto request =
      database.QueryValue<int>("INSERT INTO Request (endpoint) VALUES (?) RETURNING id", endpoint);
  for (const auto& [name, value] : form.fields) {
    // A password is checked, never kept; a picture is kept with its level.
    if (name == "password" || name == "screenshot") continue;
    database.Execute("INSERT INTO RequestField VALUES (?, ?, ?)", request.value_or(0), name, value);
  }
}

}  // namespace

bool AddDesigner(Database& database, const std::string& email, const std::string& password,
                 bool admin) {
  const Secret secret = HashPassword(password);
  const int rights = kDesignerBit | (admin ? kAdministratorBit : 0);
  const std::string name = email.substr(0, email.find('@'));
  return database.Transaction([&] {
    database.Execute(
        "INSERT INTO User (email) SELECT ? WHERE NOT EXISTS "
        "(SELECT 1 FROM User WHERE email = ?)",
        email, email);
    return database.Execute(
        "UPDATE User SET username = ?, admin_level = ?, password_salt = ?, password_hash = ? "
        "WHERE email = ?",
        name, rights, secret.password_salt, secret.password_hash, email);
  });
}

bool AddComment(Database& database, int level_id, int user_id, const std::string& comment) {
  if (!database.QueryValue<int>("SELECT id FROM Level WHERE id = ?", level_id)) return false;
  const std::string name =
      database.QueryValue<std::string>("SELECT username FROM User WHERE id = ?", user_id)
          .value_or("");
  return database.Transaction([&] {
    // Later than any cursor that a sync has handed out.
    TickClock(database);
    return database.Execute(
        "INSERT INTO LevelComment (user_id, level_id, comment, date, username) "
        "VALUES (?, ?, ?, (SELECT now FROM Clock), ?)",
        user_id, level_id, comment, name.empty() ? "Player " + std::to_string(user_id) : name);
  });
}

Reply Answer(Database& database, std::string_view secret, const Post& post) {
  const auto endpoint = kEndpoints.find(post.endpoint);
  if (endpoint == kEndpoints.end()) return {404, Error(kBadRequest).dump()};
  Form form = Form::Parse(post.body);
  if (!post.parts.empty()) form.fields = post.parts;
  // Uploads are sent plain, and answered only for a designer who owns the level.
  const bool plain = kPlainEndpoints.contains(post.endpoint);
  if (!plain && !form.HasChecksum(post.checksum, secret)) {
    return {200, Error(kWrongChecksum).dump()};
  }

  json reply;
  const bool stored = database.Transaction([&] {
    Note(database, post.endpoint, form);
    reply = endpoint->second(database, form);
    return true;
  });
  if (!stored) {
    fmt::print(stderr, "{}: {}\n", post.endpoint, database.lastError());
    return {500, Error(kStorageFailed).dump()};
  }
  // A name sent by a client need not be valid UTF-8.
  return {200, reply.dump(-1, ' ', false, json::error_handler_t::replace)};
}

}  // namespace scoopwell::server
