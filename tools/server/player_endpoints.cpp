// What a player's game posts about its player: sign-in, progress, cohort and ratings.
#include "server/handlers.h"
#include "server/schema.h"
#include "server/users.h"

namespace scoopwell::server {
namespace {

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

}  // namespace

void AddPlayerEndpoints(Endpoints& endpoints) {
  endpoints.insert({
      {"signin.php", SignIn},
      {"login_with_googleplay.php", LoginWithGooglePlay},
      {"set_levelstats.php", SetLevelStats},
      {"update_user_cohort.php", UpdateUserCohort},
      {"wizards/set_level_rating.php", SetLevelRating},
      // The game sends this one with a slash of its own.
      {"/wizards/get_level_rating.php", GetLevelRating},
      {"wizards/get_level_feedback_stats.php", GetLevelFeedbackStats},
  });
}

}  // namespace scoopwell::server
