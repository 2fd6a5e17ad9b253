// Replies of the game server: the parser that every post uses, the reads that its handlers make,
// and the rows that a sync stores, written into the packaged databases on a fresh data folder.
#include <optional>

#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/server/reply.h"
#include "data/sync/reply_rows.h"
#include "fuzz_check.h"
#include "platform/base/date_time.h"
#include "platform/base/device.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/services/game_services.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"

using namespace scoopwell;

namespace {

// Lasts for the whole run: opening the databases takes far longer than one input.
struct DataFolder {
  DataFolder() {
    Settings settings;
    settings.dataDir = folder.path();
    device.emplace(settings);
    clock.Set(DateTime(2026, 1, 15, 12));
    QBTune::Reset();
    preferences.emplace(folder.PathOf("preferences.db"));
    GameManager::firstLevelID = GameManager::kDefaultFirstLevelID;
    PlayerData::Reset();
    PlayerData::Init();
    db.emplace("0", "");
  }

  TemporaryFolder folder;
  WallClock clock;
  GameServices gameServices;
  std::optional<Device> device;
  std::optional<Preferences> preferences;
  std::optional<LocalDB> db;
};

// Reads every value the way a handler may: arrays whole, objects by the keys that handlers ask for.
void ReadAll(const Reply& reply) {
  reply.Text();
  reply.Int();
  reply.AsFloat();
  reply.ok();
  reply.hasData();
  for (const Reply& item : reply.Items()) ReadAll(item);
  if (!reply.isObject()) return;
  for (const char* key :
       {"error", "status", "levels", "solutions", "userinfo", "id", "level_id", "avg_rating"}) {
    ReadAll(reply[key]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static DataFolder data_folder;
  LocalDB& db = *data_folder.db;
  const std::string_view text = TextOf(data, size);
  const std::optional<Reply> reply = Reply::Parse(text);
  if (!reply) return 0;
  ReadAll(*reply);
  Require(Reply::Parse(reply->Json()).has_value(), "a reply written out parses again");

  // Each input starts from the packaged content.
  Require(db.content().Execute("SAVEPOINT input"), "the content file takes a savepoint");
  const auto stores = [&](bool (*store)(LocalDB&, const Reply&), const char* key) {
    LogCapture log;
    if (!store(db, (*reply)[key])) {
      Require(log.Count("could not be stored") == 1, "rows that are refused leave a log line");
    }
  };
  stores(StoreStages, "stages");
  stores(StoreLevels, "levels");
  stores(StoreSolutions, "solutions");
  stores(ReplaceAppConfig, "app_config");
  stores(ReplaceRewards, "rewards");
  StoreSolution(db, *reply);
  db.content().ExecuteScript("ROLLBACK TO input; RELEASE input");
  return 0;
}
