// Turns the text files of a content folder into the three packaged databases.
// content/README.md describes the files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace scoopwell {
class Database;
}

namespace scoopwell::pack {

// Answers with the first wrong file and the reason; the output folder is then left as it was.
[[nodiscard]] std::optional<std::string> Pack(const std::filesystem::path& content,
                                              const std::filesystem::path& output);

// The steps that fill the databases. Each throws a `ContentError`.
void AddStages(const std::filesystem::path& folder, Database& database);
void AddRewards(const std::filesystem::path& file, Database& database);
void AddServerSettings(const std::filesystem::path& file, Database& database);
void AddPlayers(const std::filesystem::path& file, Database& database);
void AddTranslations(const std::filesystem::path& folder, Database& database);

}  // namespace scoopwell::pack
