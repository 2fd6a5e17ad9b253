// ContentSync: single levels. No cursor moves.

#include "core/game_manager.h"
#include "core/level/level_links.h"
#include "data/local_db.h"
#include "data/sync/content_request.h"
#include "data/sync/content_sync.h"
#include "data/sync/reply_rows.h"
#include "platform/base/device.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

// Makes the server send its copy, whatever its age.
constexpr std::string_view kBeforeAnyLevel = "2019-03-01 00:00:00";

// A link may name a level that nobody has.
void OpenLinkedLevel(const LocalDB& db, int level_id) {
  // Does nothing for a level that is not stored, so callers need not check, whether they come here
  // offline or after a download.
  if (db.GetLevelForID(level_id)) GameManager::instance->links().DidGetSpecificLevel(level_id);
}

}  // namespace

// The callback is called with true for each level of a stored reply. It is not called when the
// transfer fails, the reply has no data or its levels cannot be stored.
void ContentSync::GetLevel(int level_id, LevelCallback callback) {
  getLevelSuccessCallback_ = std::move(callback);
  ContentRequest(db_, "get_level.php")
      .User()
      .Field("level_id", level_id)
      .AsEditorIf(Device::Get().isDevelopment() || db_.isWizard)
      .Send([this](const Reply& reply) {
        if (!reply.hasData() || !StoreLevels(db_, reply["levels"])) return;
        // A copy, for it may ask for another level.
        const LevelCallback notify = getLevelSuccessCallback_;
        if (!notify) return;
        // The ids come from the reply, not from the request.
        for (const Reply& level : reply["levels"].Items()) notify(level["id"].Int(), true);
      });
}

// A draft is opened as it is stored, without asking the server, and so is any level while the
// device is offline. A level that is not stored counts as no draft and is asked for.
void ContentSync::GetSpecificLevel(int level_id) {
  const std::optional<rows::Level> stored = db_.GetLevelForID(level_id);
  const bool isDraft = stored && stored->state == rows::LevelState::New;
  if (isDraft || !CheckInternetConnection()) return OpenLinkedLevel(db_, level_id);

  PostSpecificLevel(level_id, [this, level_id] { OpenLinkedLevel(db_, level_id); });
}

void ContentSync::ReloadLevel(int level_id) {
  // An empty lambda, not an empty function, since PostSpecificLevel calls it without a test.
  PostSpecificLevel(level_id, [] {});
}

void ContentSync::PostSpecificLevel(int level_id, std::function<void()> stored) {
  const std::optional<rows::Level> row = db_.GetLevelForID(level_id);
  // A row without a change date is treated like a missing one: both send the early date.
  const bool isDated = row && !row->last_change.empty();
  ContentRequest(db_, "wizards/get_specific_level.php")
      .User()
      .Field("last_level_change", isDated ? row->last_change : kBeforeAnyLevel)
      .Field("level_id", level_id)
      .Send([this, stored = std::move(stored)](const Reply& reply) {
        Log("levels downloaded:{}", reply["levels"].size());
        // Without this test, a reply that brings no levels would be logged as a list that could
        // not be stored. `stored` still runs for such a reply, so a link opens the copy already
        // held.
        if (!reply["levels"].isNull()) StoreLevels(db_, reply["levels"]);
        stored();
      });
}

}  // namespace scoopwell
