// The server's users: players, who are made at their first sign-in, and designers and
// administrators, who are made by hand and sign in with an e-mail and a password.
#pragma once

#include <optional>
#include <string>

#include "server/handlers.h"

namespace scoopwell::server {

// Bits of `admin_level`, as the game reads them.
constexpr int kAdministratorBit = 2;
constexpr int kDesignerBit = 4;

struct User {
  Columns columns() {
    return {{"id", id},
            {"username", username},
            {"admin_level", admin_level},
            {"redeem_solutions", redeem_solutions},
            {"googleplay_id", googleplay_id}};
  }

  bool isDesigner() const { return admin_level & (kDesignerBit | kAdministratorBit); }
  bool isAdministrator() const { return admin_level & kAdministratorBit; }
  // A designer changes only their own levels; an administrator any.
  bool MayChange(int creator) const { return creator == id || isAdministrator(); }

  int id = 0;
  std::string username;
  int admin_level = 0;
  int redeem_solutions = 0;
  std::string googleplay_id;
};

// The levels that `caller` may read, as a condition on the columns of Level: what is published
// (a removed level too, so that players drop it), whatever the caller made and, with `submitted`,
// what waits in review. An administrator reads every level.
std::string ReadableLevels(const std::optional<User>& caller, bool submitted);

// The user that the form's "user_id" names.
std::optional<User> FindCaller(Database& database, const Form& form);
User AddUser(Database& database);

// The reply to a sign-in: who the user is, with the gift and the progress stored since
// `last_login`, which the caller has not seen.
json LogIn(Database& database, const User& user, const std::string& last_login);

}  // namespace scoopwell::server
