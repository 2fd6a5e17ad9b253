// LocalDB: what players wrote about the designer's levels. The rows come with the showroom sync and
// are never deleted; they only turn read.

#include "data/local_db.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/storage/database.h"

namespace scoopwell {

void LocalDB::UpdateLevelFeedback(int id, int user_id, int level_id, std::string_view comment,
                                  std::string_view date, std::string_view username) {
  // The unread mark is only ever set by the first arrival.
  player().Execute(
      "INSERT INTO LevelFeedback (id, user_id, leveL_id, comment, date, from_username, unread)"
      " VALUES (?, ?, ?, ?, ?, ?, 1) ON CONFLICT (id) DO UPDATE SET user_id = excluded.user_id,"
      " leveL_id = excluded.leveL_id, comment = excluded.comment, date = excluded.date,"
      " from_username = excluded.from_username",
      id, user_id, level_id, comment, date, username);
}

std::optional<LocalDB::LevelFeedback> LocalDB::GetLevelFeedbackForID(int id) const {
  return player().QueryFirst<LevelFeedback>("SELECT * FROM LevelFeedback WHERE id = ?", id);
}

bool LocalDB::HasUnreadFeedback(int level_id) const {
  return player()
      .QueryValue<int>(
          "SELECT 1 FROM LevelFeedback WHERE level_id = ? AND unread = 1 AND user_id != ? LIMIT 1",
          level_id, ParseInt(user_id).value_or(0))
      .has_value();
}

void LocalDB::SetFeedbackIsRead(int level_id) {
  Log("feedback of level {} is read", level_id);
  player().Execute("UPDATE LevelFeedback SET unread = 0 WHERE level_id = ?", level_id);
}

}  // namespace scoopwell
