/*
 * Builds each packaged database in memory from its schema script, lets an optional fill step add
 * rows, and takes the bytes of the finished file. Pack holds all three results before it writes
 * the first, so an error in the content leaves the output folder alone. In the content database
 * the stages must go in before the rewards, because AddRewards looks up the level that each reward
 * names.
 */
#include "pack/pack.h"

#include "data/db/db_info.h"
#include "pack/content_file.h"
#include "platform/base/files.h"
#include "platform/storage/database.h"

namespace scoopwell::pack {
namespace {

namespace fs = std::filesystem;

// The bytes of a database file with that schema and whatever `fill` adds.
std::string Build(const fs::path& schema, const std::function<void(Database&)>& fill = nullptr) {
  Database database(Database::kInMemory);
  WithText(schema, [&](const std::string& sql) {
    if (!database.ExecuteScript(sql)) throw std::runtime_error(database.lastError());
  });
  if (fill) fill(database);

  const TemporaryFolder folder;
  const std::string path = folder.PathOf("packed.db");
  // An in-memory database has no file to read, so SQLite first writes a compact copy of it to
  // disk.
  database.Execute("VACUUM INTO ?", path);
  if (!database.lastError().empty()) throw ContentError(schema, database.lastError());
  return ReadFile(path).value();
}

}  // namespace

std::optional<std::string> Pack(const fs::path& content, const fs::path& output) {
  const auto fillContent = [&](Database& database) {
    AddStages(content / "stages", database);
    AddRewards(content / "rewards.json", database);
    AddServerSettings(content / "server_settings.json", database);
    AddTranslations(content / "translations", database);
  };
  const auto fillLeaderboard = [&](Database& database) {
    AddPlayers(content / "leaderboard.json", database);
  };
  try {
    const std::pair<std::string_view, std::string> files[] = {
        {kContentFileName, Build(content / "schema/content.sql", fillContent)},
        {kPlayerFileName, Build(content / "schema/player.sql")},
        {kLeaderboardFileName, Build(content / "schema/leaderboard.sql", fillLeaderboard)}};
    for (const auto& [name, bytes] : files) {
      if (!ReplaceFile(output / name, bytes)) throw ContentError(output / name, "can't be written");
    }
  } catch (const ContentError& error) {
    // Only a ContentError becomes the answer; any other exception passes on to the caller.
    return error.what();
  }
  return std::nullopt;
}

}  // namespace scoopwell::pack
