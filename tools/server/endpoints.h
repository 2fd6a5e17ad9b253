// What the server answers to each of the game's posts.
#pragma once

#include <string_view>

#include "platform/storage/database.h"
#include "server/http.h"

namespace scoopwell::server {

// Checks the post, notes it and answers it, all in one transaction.
Reply Answer(Database& database, std::string_view secret, const Post& post);

}  // namespace scoopwell::server
