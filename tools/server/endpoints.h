// What the server answers to each of the game's posts.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/database.h"
#include "server/http.h"

namespace scoopwell::server {

// A new account, or new rights and password for the account of that e-mail.
bool AddDesigner(Database& database, const std::string& email, const std::string& password,
                 bool admin);

// A player's comment on a level, for its designer to read; false when there is no such level.
bool AddComment(Database& database, int level_id, int user_id, const std::string& comment);

// Checks the post, notes it and answers it, all in one transaction.
Reply Answer(Database& database, std::string_view secret, const Post& post);

}  // namespace scoopwell::server
