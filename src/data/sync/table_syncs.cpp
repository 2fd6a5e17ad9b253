// ContentSync: the five tables, each from its cursor on.

#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/sync/content_request.h"
#include "data/sync/content_sync.h"
#include "data/sync/reply_rows.h"
#include "platform/base/device.h"
#include "platform/storage/database.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr int kSolutionsPerSync = 100;
constexpr int kDeviceType = 2;

struct Table {
  // Of its cursor, and of its list in a reply.
  std::string_view name;
  bool (*store)(LocalDB&, const Reply&);
  // A second cursor that a development run moves along.
  std::string_view reviewCursor = {};
};
constexpr Table kAppConfig{"app_config", ReplaceAppConfig};
constexpr Table kStages{"stages", StoreStages};
constexpr Table kLevels{"levels", StoreLevels, "levels_in_review"};
constexpr Table kSolutions{"solutions", StoreSolutions, "solutions_in_review"};
constexpr Table kRewards{"rewards", ReplaceRewards};

bool IsDevelopment() { return Device::Get().isDevelopment(); }

// While it exists, a commit to the file waits for the disk.
class DurableCommits {
 public:
  explicit DurableCommits(Database& file)
      : file_(file), before_(file.QueryValue<int>("PRAGMA main.synchronous").value_or(kFull)) {
    Set(kFull);
  }
  ~DurableCommits() { Set(before_); }

 private:
  static constexpr int kFull = 2;
  void Set(int level) { file_.ExecuteScript(fmt::format("PRAGMA main.synchronous = {}", level)); }

  Database& file_;
  const int before_;
};

// The rows and the cursor are one transaction over two files. With write-ahead logs those commit
// one after the other, the rows first and all the way to the disk: a crash or a power cut in
// between leaves the cursor behind, and the same rows are fetched again.
bool Apply(LocalDB& db, const Table& table, const Reply& reply) {
  const std::string cursor = reply["last_sync"].Text();
  if (!reply.hasData() || cursor.empty()) return false;
  const DurableCommits durable(db.content());
  return db.content().Transaction([&] {
    if (!table.store(db, reply[table.name])) return false;
    db.UpdateVersion(table.name, cursor);
    if (IsDevelopment() && !table.reviewCursor.empty())
      db.UpdateVersion(table.reviewCursor, cursor);
    return true;
  });
}

// The server's stages know nothing of the level set that this player was given.
void ReapplyLevelSet(LocalDB& db) {
  const int current = PlayerData::level_id();
  db.SwitchLevelSet(QBTune::gameGlobalsRemoteTune.alternativeLevelSet);
  // That sends a new player to the first level, who may be in the middle of a linked one.
  if (UIManager::state == GameState::gameView) PlayerData::SetLevelID(current);
}

}  // namespace

void ContentSync::SyncAllTables() {
  if (!CheckInternetConnection()) return;
  SyncAppConfig();
  SyncStages(db_.GetVersion(kStages.name));
  SyncLevels(db_.GetVersion(kLevels.name));
  SyncSolutions(db_.GetVersion(kSolutions.name), kSolutionsPerSync);
  SyncRewards(db_.GetVersion(kRewards.name));
}

void ContentSync::SyncAppConfig() {
  ContentRequest(db_, "sync_app_config.php")
      .Field("last_sync", db_.GetVersion(kAppConfig.name))
      .User()
      .Send([this](const Reply& reply) {
        if (!reply.hasData()) return Log("app_config was up to date");
        if (!Apply(db_, kAppConfig, reply)) return;
        Log("app_config was updated");
        StartView::ShowLevelEditorButtonForWizards();
      });
}

void ContentSync::SyncStages(std::string_view last_sync) {
  ContentRequest(db_, "sync_stages.php")
      .Field("last_sync", last_sync)
      .User()
      .AsEditorIf(IsDevelopment())
      .Send([this](const Reply& reply) {
        if (Apply(db_, kStages, reply)) ReapplyLevelSet(db_);
        QBNotificationManager::ScheduleLocalNotifications();
      });
}

void ContentSync::SyncLevels(std::string_view last_sync) {
  ContentRequest(db_, "sync_levels.php")
      .User()
      .AsEditorIf(IsDevelopment() || db_.isWizard)
      .Field("last_sync", last_sync)
      .Send([this](const Reply& reply) { Apply(db_, kLevels, reply); });
}

void ContentSync::SyncSolutions(std::string_view last_sync, int limit) {
  ContentRequest(db_, "sync_solutions.php")
      .AsEditorIf(db_.isWizard)
      .Field("last_sync", last_sync)
      .User()
      .Field("limit", limit)
      .Send([this](const Reply& reply) { Apply(db_, kSolutions, reply); });
}

void ContentSync::SyncRewards(std::string_view last_sync) {
  ContentRequest(db_, "sync_rewards.php")
      .Field("last_sync", last_sync)
      .User()
      .Field("device_type", kDeviceType)
      .Field("kiln_editor", IsDevelopment() ? 1 : 0)
      .Send([this](const Reply& reply) { Apply(db_, kRewards, reply); });
}

}  // namespace scoopwell
