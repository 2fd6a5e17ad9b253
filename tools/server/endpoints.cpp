/*
 * Routes each post to the handler registered under its endpoint's name and turns the result into a
 * reply. Answer finds the handler, builds the form, tests the checksum, and then runs Note and the
 * handler in one transaction, so a post is recorded together with its effects. A handler's refusal
 * is ordinary JSON with status 200; an unknown endpoint gives 404 and a failed transaction 500.
 * AddDesigner and AddComment write to the same database without a post.
 */
#include "server/endpoints.h"

#include <fmt/core.h>

#include <set>

#include "server/handlers.h"
#include "server/passwords.h"
#include "server/schema.h"
#include "server/users.h"

namespace scoopwell::server {
namespace {

// For posts that only need to be noted, as every post is.
json Acknowledge(Database&, const Form&) { return Done(); }

Endpoints MakeEndpoints() {
  Endpoints endpoints = {
      {"level_skipped.php", Acknowledge},    {"consume_solutions.php", Acknowledge},
      {"set_device_token.php", Acknowledge}, {"report_levels_solved.php", Acknowledge},
      {"add_to_log.php", Acknowledge},       {"log_event.php", Acknowledge},
      {"log_exception.php", Acknowledge},
  };
  AddContentEndpoints(endpoints);
  AddPlayerEndpoints(endpoints);
  AddDesignerEndpoints(endpoints);
  return endpoints;
}

// Answer compares iterators from separate calls, so this must return a reference to one lasting
// object, not a copy. The static is built on the first call, and only once even if several threads
// arrive together.
const Endpoints& AllEndpoints() {
  static const Endpoints endpoints = MakeEndpoints();
  return endpoints;
}

// A name in this set skips the checksum test in Answer, so its handler has to look up the caller
// and check their rights before it writes.
const std::set<std::string_view> kPlainEndpoints = {"wizards/upload_level.php",
                                                    "wizards/upload_screenshot.php",
                                                    "wizards/upload_compressed_solution.php"};

// Writes one Request row and a RequestField row for each field kept, tied together by the id that
// RETURNING gives back. For endpoints that merely acknowledge, these rows are all that remains of
// the post.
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

// Creates an account or resets an existing one: the insert does nothing when the email is known,
// and the update sets name, rights and password either way. A repeated call with admin false thus
// takes the administrator's bit away.
bool AddDesigner(Database& database, const std::string& email, const std::string& password,
                 bool admin) {
  const Secret secret = HashPassword(password);
  const int rights = kDesignerBit | (admin ? kAdministratorBit : 0);
  // Without an '@', find gives npos and the whole text becomes the name.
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

// Answers false for an unknown level. The name is copied into the comment, so a later change of
// username leaves it alone; when none is found, user 42 is stored as "Player 42".
bool AddComment(Database& database, int level_id, int user_id, const std::string& comment) {
  if (!database.QueryValue<int>("SELECT id FROM Level WHERE id = ?", level_id)) return false;
  const std::string name =
      database.QueryValue<std::string>("SELECT username FROM User WHERE id = ?", user_id)
          .value_or("");
  return database.Transaction([&] {
    // Later than any cursor that a sync has handed out.
    TickClock(database);
    // SyncShowroom asks for dates strictly after its cursor and hands out the current clock as the
    // next one, so a comment dated without the tick could be missed.
    return database.Execute(
        "INSERT INTO LevelComment (user_id, level_id, comment, date, username) "
        "VALUES (?, ?, ?, (SELECT now FROM Clock), ?)",
        user_id, level_id, comment, name.empty() ? "Player " + std::to_string(user_id) : name);
  });
}

Reply Answer(Database& database, std::string_view secret, const Post& post) {
  const auto endpoint = AllEndpoints().find(post.endpoint);
  if (endpoint == AllEndpoints().end()) return {404, Error(kBadRequest).dump()};
  Form form = Form::Parse(post.body);
  // Parts replace the fields parsed from the body; the two are not merged.
  if (!post.parts.empty()) form.fields = post.parts;
  // Uploads are sent plain, and answered only for a designer who owns the level.
  const bool plain = kPlainEndpoints.contains(post.endpoint);
  // This comes before the transaction, so a post with a wrong checksum leaves no note.
  if (!plain && !form.HasChecksum(post.checksum, secret)) {
    return {200, Error(kWrongChecksum).dump()};
  }

  json reply;
  // The lambda returns true even when the handler refuses, so a refused post is still noted.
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
