#include "data/local_db.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/account/account.h"
#include "data/db/designer_cursors.h"
#include "data/player_data.h"
#include "data/sync/content_sync.h"
#include "platform/base/device.h"
#include "platform/base/files.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"

namespace scoopwell {
namespace {

constexpr std::string_view kLastVersionKey = "last_app_version";
// How far back a designer's lists are fetched again for a new content file.
constexpr int kShowroomDays = 365;
constexpr int kMyLevelsDays = 14;

// One of the alternative openings of the game. Choosing it takes the others' stages off the picker.
struct LevelSet {
  int firstLevel;
  std::array<int, 2> stages;
};
constexpr LevelSet kLevelSets[] = {{1000, {1, 4}}, {10542, {28, 29}}, {10590, {30, 31}}};

// Puts the set's stages on the main picker, and answers with the stages that it hides.
std::vector<int> ShowOnly(const LevelSet& chosen, Database& content) {
  std::vector<int> hidden;
  content.Transaction([&] {
    for (const LevelSet& set : kLevelSets) {
      const int picker = &set == &chosen ? rows::Stage::kMainPicker : rows::Stage::kNoPicker;
      for (const int stage : set.stages) {
        content.Execute("UPDATE Stage SET state = ?, picker_id = ? WHERE id = ?",
                        rows::LevelState::Live, picker, stage);
        if (&set != &chosen) hidden.push_back(stage);
      }
    }
    return true;
  });
  return hidden;
}

// A designer's drafts may exist nowhere else. Where the package has the level, the package wins.
bool CarryUnpublishedLevels(const std::string& oldPath, Database& copy) {
  if (!FileExists(oldPath)) return true;
  Database old(oldPath);
  const auto drafts =
      old.Query<rows::Level>("SELECT * FROM Level WHERE state NOT IN (?, ?) OR uploaded = 0",
                             rows::LevelState::Live, rows::LevelState::Removed);
  return copy.Transaction([&] {
    for (const rows::Level& draft : drafts) {
      if (copy.QueryValue<int>("SELECT id FROM Level WHERE id = ?", draft.id)) continue;
      copy.Insert(draft);
      const auto solution = old.QueryFirst<rows::LevelSolution>(
          "SELECT * FROM LevelSolution WHERE level_id = ?", draft.id);
      if (solution) copy.InsertOrReplace(*solution);
    }
    return old.lastError().empty();
  });
}

}  // namespace

LocalDB::LocalDB(std::string user_id, std::string server_url)
    : localDB(kContentFileName, Level::kTable),
      playerDB(kPlayerFileName, LevelStats::kTable),
      user_id(std::move(user_id)),
      server_url(std::move(server_url)),
      isWizard(Preferences::Get().GetInt("wizard") == 1),
      isBetaTester(Preferences::Get().GetInt("is_beta_tester") == 1) {
  playerDB.CopyToPersistent(false);
  playerDB.Open();
  OpenContentFile();
  content().Attach(playerDB.openPath(), "PlayerDB");
  instance = this;
  sync_ = std::make_unique<ContentSync>(*this);
  account_ = std::make_unique<Account>(*this);

  SwitchLevelSet(QBTune::gameGlobalsRemoteTune.alternativeLevelSet);
  if (playerDB.isNew) {
    Log("unlock first level");
    UnlockLevel(GameManager::firstLevelID);
  }
}

LocalDB::~LocalDB() = default;

void LocalDB::SwitchLevelSet(int levelSet) {
  std::vector<int> hiddenStages;
  if (levelSet >= 0 && levelSet < std::ssize(kLevelSets)) {
    GameManager::firstLevelID = kLevelSets[levelSet].firstLevel;
    hiddenStages = ShowOnly(kLevelSets[levelSet], content());
  }
  UnlockLevel(GameManager::firstLevelID);

  const std::optional<Level> current = GetLevelForID(PlayerData::level_id());
  if (PlayerData::score() == 0 || !current || std::ranges::count(hiddenStages, current->stage_id)) {
    PlayerData::SetLevelID(GameManager::firstLevelID);
  }
}

void LocalDB::OpenContentFile() {
  Preferences& preferences = Preferences::Get();
  const std::string& version = Device::Get().appVersion();
  const std::string lastVersion = preferences.GetString(kLastVersionKey, version);
  Log("Last version:{} this version:{}", lastVersion, version);

  const bool upToDate = localDB.CopyToPersistent(version != lastVersion, [this](Database& copy) {
    if (!CarryUnpublishedLevels(localDB.persistentPath, copy)) return false;
    // The packaged rows are older than the cursors say. This comes before the copy takes over,
    // since fetching twice is harmless and never fetching is not.
    player().Execute("DELETE FROM Version");
    return true;
  });
  if (upToDate) {
    if (localDB.isNew && preferences.HasKey(kLastVersionKey)) {
      RewindCursor(kShowroomCursorKey, kShowroomDays);
      RewindCursor(kMyLevelsCursorKey, kMyLevelsDays);
    }
    preferences.SetString(kLastVersionKey, version);
    preferences.Save();
  }
  localDB.Open();
}

}  // namespace scoopwell
