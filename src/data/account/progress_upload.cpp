// Account: mirroring the player's progress to the server.

#include <algorithm>

#include "core/game_globals.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/base/device.h"
#include "platform/services/hexfold_kit.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"

namespace scoopwell {
namespace {

constexpr int kRowsPerSignIn = 21;
// The value of the server setting "logging" under which only testers send their progress.
constexpr int kTestersOnly = 2;

void MarkUploaded(Database& player, int level_id, bool uploaded) {
  player.Execute("UPDATE LevelStats SET uploaded = ? WHERE level_id = ?", uploaded ? 1 : 0,
                 level_id);
}

}  // namespace

bool Account::MayUpload() const {
  if (!GameGlobals::server_backend || db_.server_url.empty() || !db_.IsSignedIn()) return false;
  // An upload replaces the server's row, so it waits while that row may be ahead of ours.
  const bool neverCaughtUp = !caughtUp_ && (db_.playerDB.isNew || LastLogin() == kNeverLoggedIn);
  if (runningDownloads_ > 0 || neverCaughtUp) return false;
  return db_.GetAppConfigInt("logging", 0) != kTestersOnly || db_.isBetaTester ||
         Device::Get().isDevelopment() || !HexfoldKit::Get().cohort().empty();
}

void Account::UploadLevelStats(const LevelStats& row, bool important) {
  MarkUploaded(db_.player(), row.level_id, false);
  const int revision = ++revisions_[row.level_id];
  if (!MayUpload()) return;

  WWWFormWithChecksum form = NewForm();
  form.AddField("level_id", row.level_id);
  form.AddField("unlocked", row.unlocked);
  form.AddField("solved", row.solved);
  form.AddField("solution_unlocked", row.solution_unlocked);
  form.AddField("time_spent", row.time_spent);
  form.AddField("restarts", row.restarts);
  form.AddField("solved_times", row.solved_times);
  form.AddField("stars", row.stars);
  AddCohort(form);
  form.AddField("first_app_version", FirstAppVersion());
  form.AddField("solved_levels", PlayerData::score());
  form.AddField("important", important ? 1 : 0);
  Post("set_levelstats.php", std::move(form),
       Bind(this, [this, revision](const Reply& reply, const WWWFormWithChecksum& sent) {
         DidUploadLevelStats(reply, sent.GetFieldIntValue("level_id"), revision);
       }));
}

void Account::DidUploadLevelStats(const Reply& reply, int level_id, int revision) {
  if (!reply.ok() || reply["level_id"].Int() != level_id) return;
  // An old upload that is answered last may have overwritten the new one: that is due again.
  MarkUploaded(db_.player(), level_id, revision == revisions_[level_id]);

  // The next sign-in asks for what came after this time, so it must not pass rows we still lack.
  const std::string time = reply["last_active"].Text();
  if (caughtUp_ && runningDownloads_ == 0 && !time.empty()) {
    Preferences::Get().SetString(kLastLoginKey, std::max(time, LastLogin()));
  }
}

void Account::CheckLevelStatsToUpload() {
  for (const LevelStats& row : db_.player().Query<LevelStats>(
           "SELECT * FROM LevelStats WHERE uploaded = 0 LIMIT ?", kRowsPerSignIn)) {
    UploadLevelStats(row, false);
  }
}

}  // namespace scoopwell
