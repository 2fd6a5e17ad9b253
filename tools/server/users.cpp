/*
 * Finds and creates users, words the right to read levels as SQL, and builds the sign-in reply.
 * LogIn also changes state: it gathers the progress and the gift, clears the gift and then ticks
 * the clock, and that order matters.
 */
#include "server/users.h"

#include <fmt/core.h>

#include "data/db/rows.h"
#include "server/schema.h"

namespace scoopwell::server {

std::string ReadableLevels(const std::optional<User>& caller, bool submitted) {
  using rows::LevelState;
  if (caller && caller->isAdministrator()) return "TRUE";
  std::string readable = fmt::format("state IN ({}, {})", static_cast<int>(LevelState::Live),
                                     static_cast<int>(LevelState::Removed));
  if (submitted) readable += fmt::format(" OR state = {}", static_cast<int>(LevelState::InReview));
  if (caller) readable += fmt::format(" OR creator = {}", caller->id);
  // The parentheses keep the ORs together when a query joins this condition to others with AND.
  return "(" + readable + ")";
}

std::optional<User> FindCaller(Database& database, const Form& form) {
  return database.QueryFirst<User>("SELECT * FROM User WHERE id = ?", form.Int("user_id"));
}

User AddUser(Database& database) {
  // If the insert returns no row, the caller gets a default User, whose id is 0.
  return database.QueryFirst<User>("INSERT INTO User DEFAULT VALUES RETURNING *").value_or(User());
}

json LogIn(Database& database, const User& user, const std::string& last_login) {
  const auto unseen = database.Query<LevelStats>(
      "SELECT * FROM LevelStats WHERE user_id = ? AND last_change > ?", user.id, last_login);
  const json userinfo = {
      {"user_id", std::to_string(user.id)},  {"username", user.username},
      {"admin_level", user.admin_level},     {"redeem_solutions", user.redeem_solutions},
      {"googleplay_id", user.googleplay_id}, {"last_active", ReadClock(database)},
      {"levelstats", ToJson(unseen)}};
  // The reply already holds the gift, so clearing it here hands it over once. Clearing it leaves
  // `user` itself unchanged.
  database.Execute("UPDATE User SET redeem_solutions = 0 WHERE id = ?", user.id);
  // Whatever is uploaded from now on is later than this login.
  TickClock(database);
  return {{"error", 0}, {"userinfo", userinfo}};
}

}  // namespace scoopwell::server
