// LocalDB: sync cursors, server settings and translations.

#include "data/db/app_version.h"
#include "data/local_db.h"
#include "platform/base/device.h"
#include "platform/base/parse.h"
#include "platform/storage/database.h"

namespace scoopwell {

// A development run keeps the cursors with the content, so that its file is complete by itself.
Database& LocalDB::cursorFile() const {
  return Device::Get().isDevelopment() ? content() : player();
}

// A table without a row in Version, or a query that fails, reads as kNeverSynced, so its sync
// starts from the very beginning.
std::string LocalDB::GetVersion(std::string_view name) const {
  return cursorFile()
      .QueryValue<std::string>("SELECT last_change FROM Version WHERE name = ?", name)
      .value_or(std::string(rows::kNeverSynced));
}

// Always through the content connection, so that it can share a transaction with the rows.
void LocalDB::UpdateVersion(std::string_view name, std::string_view last_change) {
  // The content connection knows its own file as main and the attached player file as PlayerDB.
  // The schema has to be formatted into the text because SQL binds values and not names; both
  // candidates are literals from this line.
  const char* schema = &cursorFile() == &content() ? "main" : "PlayerDB";
  content().Execute(
      fmt::format("INSERT OR REPLACE INTO {}.Version (name, last_change) VALUES (?, ?)", schema),
      name, last_change);
}

int LocalDB::GetAppConfigInt(std::string_view prop, int defaultValue) const {
  // Text that ParseInt finds no number in ends in `defaultValue`, just as a failed parse of a
  // missing property does.
  return ParseInt(GetAppConfigString(prop, "")).value_or(defaultValue);
}

std::string LocalDB::GetAppConfigString(std::string_view prop,
                                        std::string_view defaultValue) const {
  const auto row =
      content().QueryFirst<rows::AppConfig>("SELECT * FROM app_config WHERE prop = ?", prop);
  return row ? row->val : std::string(defaultValue);
}

bool LocalDB::IsUpdateAvailable() const {
  std::string inStore = GetAppConfigString("app_store_version", "");
  if (inStore.empty()) inStore = "0.0.1";
  const std::optional<AppVersion> running = ParseAppVersion(Device::Get().appVersion());
  const std::optional<AppVersion> newest = ParseAppVersion(inStore);
  // A version that can't be parsed on either side means no update, and so does an equal one:
  // running 1.4.0 with 1.4.0 in the store answers false.
  if (!running || !newest || *running >= *newest) return false;
  Log("A new version is available in App Store:{}", inStore);
  return true;
}

std::optional<LocalDB::Localization> LocalDB::GetLocalizationForKey(std::string_view key) const {
  return content().QueryFirst<Localization>("SELECT * FROM Localization WHERE key = ?", key);
}

void LocalDB::UpdateLocalization(std::string_view key, std::string_view language,
                                 std::string_view val) {
  // The whole row is written back, so the stored one is loaded first to keep the texts of the
  // other languages. A new key starts from an otherwise empty row.
  Localization row = GetLocalizationForKey(key).value_or(Localization{.key = std::string(key)});
  if (std::string* text = row.Find(language)) *text = val;
  content().InsertOrReplace(row);
}

}  // namespace scoopwell
