// The server's one SQLite file: the packaged content, and beside it users and their progress.
#pragma once

#include <memory>
#include <string>

#include "platform/storage/database.h"

namespace scoopwell::server {

// Makes the file from the packaged content when it is missing. Null when it can't be used.
std::unique_ptr<Database> OpenDatabase(const std::string& path);

// The time of the latest change, in UTC. Each tick moves it to the present, but by a second at
// least, so that no two changes share a time and a cursor never falls between equals.
std::string ReadClock(Database& database);
void TickClock(Database& database);

}  // namespace scoopwell::server
