// The flat tables: rewards, server settings and translations.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/db/rows.h"
#include "pack/content_file.h"
#include "pack/pack.h"
#include "platform/storage/database.h"

namespace scoopwell::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The level's id doubles as the reward's id, so a level can have one reward at most, and the
// search for a duplicate looks for the level's number in the Reward table.
void AddReward(const json& reward, Database& database) {
  RequireKnownKeys(reward, {"level_id", "type", "p1", "p2", "title", "body", "illustration"});
  const int level = reward.at("level_id");
  Require(database.QueryValue<int>("SELECT id FROM Level WHERE id = ?", level).has_value(),
          fmt::format("there is no level {}", level));
  Require(!database.QueryValue<int>("SELECT id FROM Reward WHERE id = ?", level),
          fmt::format("level {} has two rewards", level));
  const auto type = FromName<rows::RewardType>(reward.at("type").get<std::string>());
  Require(type.has_value(), fmt::format("{} is no reward type", reward["type"].dump()));

  // Starts as an object because a default json is null: a reward without texts is stored as {} and
  // not as null.
  json data = json::object();
  for (const char* key : {"title", "body", "illustration"}) {
    // The test must come first, since operator[] on a const json may not be used with a missing
    // key.
    if (reward.contains(key)) data[key] = reward[key].get<std::string>();
  }
  // Player files remember claims by reward id, so it must not shift when the list is edited.
  database.Insert(rows::Reward{.id = level,
                               .level_id = level,
                               .reward_type = *type,
                               .data = data.dump(),
                               .p1 = reward.value("p1", 0),
                               .p2 = reward.value("p2", 0)});
}

}  // namespace

void AddRewards(const fs::path& file, Database& database) {
  WithJson(file, [&](const json& rewards) {
    // A loop over a JSON object would visit its values as if they were rewards, so anything but a
    // list is refused first.
    Require(rewards.is_array(), "a list was expected");
    for (const json& reward : rewards) AddReward(reward, database);
  });
}

void AddServerSettings(const fs::path& file, Database& database) {
  WithJson(file, [&](const json& settings) {
    for (const auto& [prop, value] : settings.get<json::object_t>()) {
      Require(value.is_string() || value.is_number_integer(),
              fmt::format("\"{}\" is neither a text nor a whole number", prop));
      // Both kinds end up as text, so 30 and "30" store the same value. A string can't go through
      // dump(), which would keep its quotes.
      database.Insert(
          rows::AppConfig{prop, value.is_string() ? value.get<std::string>() : value.dump()});
    }
  });
}

// Gathers the texts in memory and inserts at the end, because one row holds a key's text in every
// language. The keys of en.json are read first, so the other files can be checked against them in
// whatever order the folder lists them.
void AddTranslations(const fs::path& folder, Database& database) {
  std::map<std::string, rows::Localization> texts;
  WithJson(folder / "en.json", [&](const json& english) {
    // Only the key is taken here; the English text follows when the loop below reaches en.json as
    // one of the folder's files.
    for (const auto& [key, text] : english.get<json::object_t>()) texts[key].key = key;
  });
  for (const fs::path& file : EntriesOf(folder)) {
    const std::string language = file.stem();
    WithJson(file, [&](const json& translated) {
      // The file's name picks the field to fill, and the pointer that Find returns is dereferenced
      // below, so an unknown language has to stop here.
      Require(rows::Localization().Find(language), fmt::format("\"{}\" is no language", language));
      for (const auto& [key, text] : translated.get<json::object_t>()) {
        // Without this check, texts[key] would add a row whose own key is still unset.
        Require(texts.contains(key), fmt::format("\"{}\" is not in en.json", key));
        *texts[key].Find(language) = text.get<std::string>();
      }
    });
  }
  for (const auto& [key, row] : texts) database.Insert(row);
}

}  // namespace scoopwell::pack
