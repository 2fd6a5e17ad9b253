// ContentSync: the levels that designers see, each list by its own cursor.

#include "data/db/designer_cursors.h"
#include "data/local_db.h"
#include "data/server/qb_post_server.h"
#include "data/server/reply.h"
#include "data/sync/content_request.h"
#include "data/sync/content_sync.h"
#include "data/sync/reply_rows.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

// How far back a first showroom sync reaches.
constexpr int kShowroomDays = 27;
// Where an administrator's copies go.
constexpr int kAdministratorsStage = 185;

// Answers the stored cursor or, when that is empty, the time `days` days ago. With 27 a first sync
// asks for the changes of the last 27 days. A reply without "last_sync" stores an empty cursor,
// which leads back to this start.
std::string CursorOr(std::string_view key, int days) {
  std::string cursor = Preferences::Get().GetString(key);
  if (cursor.empty()) {
    cursor = WallClock::Get().Now().AddSeconds(-days * DateTime::kSecondsPerDay).ToString();
  }
  return cursor;
}

}  // namespace

void ContentSync::SyncShowroom() {
  ContentRequest(db_, "wizards/sync_showroom.php")
      .User()
      .Field("last_sync", CursorOr(kShowroomCursorKey, kShowroomDays))
      .Send([this](const Reply& reply) {
        // When the levels are not stored, the cursor stays where it is, and the next sync asks for
        // the same rows again. Using `this` relies on Send, which calls its handlers only while
        // the database exists.
        if (!reply.hasData() || !StoreLevels(db_, reply["levels"])) return;
        Log("Showroom levels downloaded:{}", reply["levels"].size());
        // Moves only after the levels are stored; moved earlier, a failed write would leave them
        // out of later syncs.
        Preferences::Get().SetString(kShowroomCursorKey, reply["last_sync"].Text());
        // A reply without comments gives an empty list here. A missing member of a comment reads
        // as 0 or "".
        for (const Reply& comment : reply["comments"].Items()) {
          db_.UpdateLevelFeedback(comment["id"].Int(), comment["user_id"].Int(),
                                  comment["level_id"].Int(), comment["comment"].Text(),
                                  comment["date"].Text(), comment["username"].Text());
        }
        // Comes last, so that the menu finds the levels and comments in place. There may be no
        // menu at all.
        if (LevelEditorMenu::instance) LevelEditorMenu::instance->DidSyncShowroom();
      });
}

// Works like the showroom sync, with a cursor of its own. A first sync sends kNeverSynced instead
// of a date some days back.
void ContentSync::SyncMyLevels() {
  ContentRequest(db_, "wizards/sync_my_levels.php")
      .User()
      .Field("last_sync", Preferences::Get().GetString(kMyLevelsCursorKey, rows::kNeverSynced))
      .Field("get_solutions", -1)
      .Refused([](const Reply& reply) { Log("errorCode:{}", reply["error"].Text()); })
      .Send([this](const Reply& reply) {
        Log("Status:{}", reply["status"].Int());
        if (!reply.hasData() || !StoreLevels(db_, reply["levels"])) return;
        Log("my levels downloaded:{}", reply["levels"].size());
        const Reply solutions = reply["solutions"];
        Log("my solutions downloaded:{}", solutions.size());
        // Levels may come without solutions. An absent list is no array, and StoreSolutions would
        // log a warning for it.
        if (solutions.size() > 0) StoreSolutions(db_, solutions);
        Preferences::Get().SetString(kMyLevelsCursorKey, reply["last_sync"].Text());
        if (LevelEditorMenu::instance) LevelEditorMenu::instance->DidSyncMyLevels();
      });
}

// Stores nothing: the editor gets the whole reply. hasData is not asked, so the editor also hears
// of a reply that has no error but a status other than 1.
void ContentSync::GetLevelClones(int level_id) {
  ContentRequest(db_, "wizards/get_clones.php")
      .User()
      .Field("level_id", level_id)
      .Send([](const Reply& reply) {
        Log("did get clones:{}", reply.Json());
        if (LevelEditor::instance) LevelEditor::instance->DidGetClones(reply);
      });
}

// An administrator's copy goes to stage 185; for others the field is -1. The reply is not stored
// here: the copy reaches the database through the sync that follows, so the editor is told before
// the new row is there.
void ContentSync::CloneLevel(int level_id) {
  ContentRequest(db_, "wizards/clone_level.php")
      .User()
      .Field("level_id", level_id)
      .Field("to_stage_id", db_.isAdmin ? kAdministratorsStage : -1)
      .Send([this](const Reply& reply) {
        Log("level cloned:{}", reply.Json());
        if (LevelEditor::instance) LevelEditor::instance->DidCloneLevel();
        // The copy is the designer's own, so it comes with their levels.
        SyncMyLevels();
      });
}

// Builds a plain WWWForm instead of a ContentRequest, so no checksum is made here, and no handler
// is passed that could tell of success or failure.
void ContentSync::UploadCompressedSolution(int level_id, std::string_view compressed) {
  WWWForm form;
  form.AddField("user_id", db_.user_id);
  form.AddField("solution_zip", std::string(compressed));
  form.AddField("level_id", level_id);
  QBPostServerNoChksum::Post(db_.server_url + "wizards/upload_compressed_solution.php",
                             std::move(form));
}

}  // namespace scoopwell
