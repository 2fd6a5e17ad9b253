/*
 * Turns the lists of a reply into database rows, all or nothing. The list functions hand StoreEach
 * a function for one entry, and it runs that over the list in one transaction, after a DELETE
 * where a table is replaced whole. Entries that are objects are read through an EntryReader, which
 * goes on with defaults after a bad member, so that one look at sound() before the write decides.
 * StoreSolution can also be called by itself, for a reply that is one entry.
 */
#include "data/sync/reply_rows.h"

#include <algorithm>

#include "data/local_db.h"
#include "data/server/reply.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

// Reads the members of one entry, and remembers whether all were of the right kind.
class EntryReader {
 public:
  // Keeps a reference, so the entry has to outlive the reader.
  explicit EntryReader(const Reply& entry) : entry_(entry) {}

  // Without these an entry is of no use.
  int Id(std::string_view key) { return Need(entry_[key].AsInt()); }
  // A number or boolean is taken as its written text, and an empty text is accepted, but null is
  // not.
  std::string Content(std::string_view key) { return Need(entry_[key].AsText()); }

  // These may be null or absent.
  int Int(std::string_view key) { return entry_[key].isNull() ? 0 : Id(key); }
  // Null gives "" and leaves the entry sound. A list in the same place also gives "", but makes
  // the entry unsound.
  std::string Text(std::string_view key) { return entry_[key].isNull() ? "" : Content(key); }
  float Float(std::string_view key) {
    return entry_[key].isNull() ? 0 : Need(entry_[key].AsFloat());
  }

  // Means something only after the last read.
  bool sound() const { return sound_; }

 private:
  template <typename T>
  T Need(std::optional<T> value) {
    // Nothing sets this back to true, so one bad member condemns the entry, however many good ones
    // follow.
    if (!value) sound_ = false;
    return std::move(value).value_or(T());
  }

  const Reply& entry_;
  bool sound_ = true;
};

bool StoreStage(LocalDB& db, const Reply& entry) {
  EntryReader read(entry);
  // The initialisers in braces run in order and are done before sound() is asked. Only the id and
  // the state have to be present.
  const rows::Stage stage{.id = read.Id("id"),
                          .title = read.Text("title"),
                          .last_change = read.Text("last_change"),
                          .state = static_cast<rows::LevelState>(read.Id("state")),
                          .theme_index = read.Int("theme_index"),
                          .stagedata = read.Text("stagedata"),
                          .required_score_to_unlock = read.Int("required_score_to_unlock"),
                          .picker_id = read.Int("picker_id"),
                          .sort_order = read.Float("sort_order")};
  return read.sound() && db.UpdateStage(stage);
}

// A row whose changes have not reached the server yet is the designer's work, newer than any copy
// the server can send: only their own upload or an explicit restore replaces it.
bool HoldsUnsentChanges(const LocalDB& db, int level_id) {
  // A level that is not stored yet has nothing to protect, so the answer is false and the server's
  // row goes in.
  const std::optional<rows::Level> stored = db.GetLevelForID(level_id);
  return stored && stored->uploaded == 0;
}

// The row is marked as uploaded, since it equals the server's copy. A later sync may therefore
// replace it, until a local change sets the mark to 0.
bool StoreLevel(LocalDB& db, const Reply& entry) {
  EntryReader read(entry);
  const rows::Level level{.id = read.Id("id"),
                          .stage_id = read.Int("stage_id"),
                          .sort_order = read.Float("sort_order"),
                          .creator = read.Int("creator"),
                          .last_change = read.Text("last_change"),
                          .state = static_cast<rows::LevelState>(read.Id("state")),
                          .leveldata = read.Content("leveldata"),
                          .uploaded = 1,
                          .difficulty = read.Int("difficulty"),
                          .live_date = {}};
  // Has to come before the lookup below, for a malformed id reads as 0.
  if (!read.sound()) return false;
  if (HoldsUnsentChanges(db, level.id)) {
    Log("Level {} has changes that are not uploaded; the server's copy is left aside", level.id);
    // Counts as success: false would undo the whole list because of one level that is left aside.
    return true;
  }
  return db.UpdateLevel(level);
}

// Needs the id and the level it belongs to; the other members fall back to 0 or "".
bool StoreReward(LocalDB& db, const Reply& entry) {
  EntryReader read(entry);
  const rows::Reward reward{.id = read.Id("id"),
                            .level_id = read.Id("level_id"),
                            .reward_type = static_cast<rows::RewardType>(read.Int("reward_type")),
                            .data = read.Text("data"),
                            .p1 = read.Int("p1"),
                            .p2 = read.Int("p2")};
  return read.sound() && db.content().InsertOrReplace(reward);
}

// An entry is an array of a name and a value, not an object: ["download_solutions_quietly", 2]
// stores the text "2". A null value is stored as "".
bool StoreSetting(LocalDB& db, const Reply& pair) {
  const std::optional<std::string> prop = pair.At(0).AsText();
  return prop && pair.size() == 2 &&
         db.content().InsertOrReplace(rows::AppConfig{*prop, pair.At(1).Text()});
}

// `clear` is a statement that goes first.
bool StoreEach(LocalDB& db, const Reply& list, bool (*store)(LocalDB&, const Reply&),
               const char* clear = nullptr) {
  const auto storeEntry = [&](const Reply& entry) { return store(db, entry); };
  // The array test has to come first. Anything else has no items and would pass as an empty list,
  // and with `clear` the table would be emptied.
  const bool stored = list.isArray() && db.content().Transaction([&] {
    // The DELETE is part of the transaction, so a bad entry brings the old rows back. all_of stops
    // at the first failure and is true of an empty array, which thus empties a table that is
    // replaced whole.
    return (!clear || db.content().Execute(clear)) && std::ranges::all_of(list.Items(), storeEntry);
  });
  if (!stored) LogWarning("The rows of a reply could not be stored");
  return stored;
}

}  // namespace

bool StoreStages(LocalDB& db, const Reply& stages) { return StoreEach(db, stages, StoreStage); }

bool StoreLevels(LocalDB& db, const Reply& levels) {
  Log("levels downloaded:{}", levels.size());
  return StoreEach(db, levels, StoreLevel);
}

bool StoreSolutions(LocalDB& db, const Reply& solutions) {
  Log("solutions downloaded:{}", solutions.size());
  return StoreEach(db, solutions, StoreSolution);
}

bool ReplaceAppConfig(LocalDB& db, const Reply& pairs) {
  return StoreEach(db, pairs, StoreSetting, "DELETE FROM app_config");
}

bool ReplaceRewards(LocalDB& db, const Reply& rewards) {
  return StoreEach(db, rewards, StoreReward, "DELETE FROM Reward");
}

// Needs the level and the solution; a missing change date is stored as "". Nothing is written for
// an unsound entry.
bool StoreSolution(LocalDB& db, const Reply& entry) {
  EntryReader read(entry);
  const int level_id = read.Id("level_id");
  const std::string solution = read.Content("solution");
  const std::string last_change = read.Text("last_change");
  return read.sound() && db.UpdateSolution(level_id, solution, last_change, /*uploaded=*/1);
}

}  // namespace scoopwell
