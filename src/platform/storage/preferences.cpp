/*
 * Holds the values in a map in memory and mirrors changes to one SQLite table. The constructor
 * fills the map, the getters read nothing else, and setters and deletions change it and note the
 * key in `unsavedKeys_`. `Save` looks up the current value of each noted key, so many changes to
 * one key cost a single write. `saveDue_` says that something changed since the last attempt,
 * while `unsavedKeys_` also holds what failed attempts left behind.
 */
#include "platform/storage/preferences.h"

#include <algorithm>

#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// `value` has no declared type, so SQLite keeps each value's own.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS Preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

template <typename T>
struct Entry {
  Columns columns() { return {{"key", key}, {"value", value}}; }

  std::string key;
  T value{};
};

// Each call takes the rows of one storage type, so a value comes back as the type it was saved
// with. Rows holding NULL or a blob match no call and are not loaded.
template <typename T, typename Map>
void LoadAll(Database& file, std::string_view sqlType, Map& values) {
  for (Entry<T>& entry :
       file.Query<Entry<T>>("SELECT * FROM Preference WHERE typeof(value) = ?", sqlType)) {
    values.emplace(std::move(entry.key), std::move(entry.value));
  }
}

}  // namespace

Preferences::Preferences(const std::string& path) {
  // When a damaged file can't be renamed it is left alone, and this run's values live in memory
  // only.
  const bool usable = !Database::IsDamaged(path, "Preference") || Database::SetAside(path);
  file_ = std::make_unique<Database>(usable ? path : Database::kInMemory);
  file_->Execute(kSchema);
  file_->UseQuickCommits();
  Load();
}

Preferences::~Preferences() {
  // A failed `Save` leaves keys behind with the flag cleared; this gives them a last try.
  saveDue_ = !unsavedKeys_.empty();
  Save();
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the erase, which frees the key. `DeleteAll` passes a view of that same key, so
  // `key` must not be used after the erase either.
  unsavedKeys_.insert(found->first);
  values_.erase(found);
  saveDue_ = true;
}

void Preferences::DeleteAll() {
  while (!values_.empty()) DeleteKey(values_.begin()->first);
}

void Preferences::Save() {
  if (!saveDue_) return;
  // Cleared whatever happens, so that a full disk is not tried, and logged, in every frame.
  saveDue_ = false;
  const bool saved = file_->Transaction([this] {
    // Stops at the first failed write; the transaction then undoes the earlier ones, and the keys
    // stay noted.
    return std::ranges::all_of(unsavedKeys_, [this](const std::string& key) { return Write(key); });
  });
  if (saved) unsavedKeys_.clear();
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Equal means the same type as well: int 1 over float 1 is a change and gets written.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  unsavedKeys_.emplace(key);
  saveDue_ = true;
}

void Preferences::Load() {
  LoadAll<int>(*file_, "integer", values_);
  LoadAll<float>(*file_, "real", values_);
  LoadAll<std::string>(*file_, "text", values_);
}

bool Preferences::Write(const std::string& key) {
  const auto found = values_.find(key);
  // A noted key that is no longer in the map was deleted. If it never reached the file, the DELETE
  // matches no row and still succeeds.
  if (found == values_.end()) return file_->Execute("DELETE FROM Preference WHERE key = ?", key);
  return std::visit(
      [&](const auto& value) {
        return file_->Execute("INSERT OR REPLACE INTO Preference VALUES (?, ?)", key, value);
      },
      found->second);
}

}  // namespace scoopwell
