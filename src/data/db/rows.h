// The rows of the content file and the player file, as plain values. Changing one changes nothing
// in a file. Members carry their columns' names, and times are "yyyy-MM-dd HH:mm:ss" text.
// Game code knows these records as `LocalDB::Level`, `LocalDB::Stage` and so on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/named_enum.h"
#include "platform/storage/record.h"

namespace scoopwell {
namespace rows {

// Where a sync starts for a table that was never synced, and the age of all packaged rows.
inline constexpr std::string_view kNeverSynced = "2019-01-01 00:00:00";

// Of levels and of stages. Stored by number.
enum class LevelState { New, InReview, Live, Removed, Ready };
SCOOPWELL_NAMED_ENUM(RewardType, None, Popup, Coins, Skin, Solutions, Notifications, DailyMinigame,
                     Undo);
// Locked until its level is unlocked, then waiting to be claimed, then claimed.
enum class RewardState { Locked, Unlocked, Redeemed };

struct Level {
  static constexpr std::string_view kTable = "Level";
  // Stage ids that have no stage row.
  static constexpr int kShowroomStage = -1;
  static constexpr int kDailyPuzzleStage = -2;

  Columns columns();

  int id = 0;
  int stage_id = 0;
  float sort_order = 0;
  int creator = 0;
  std::string last_change;
  LevelState state = LevelState::New;
  // The level text.
  std::string leveldata;
  // 0 while the editor holds changes that the server has not seen.
  int uploaded = 0;
  int difficulty = 0;
  std::string live_date;
};

struct Stage {
  static constexpr std::string_view kTable = "Stage";
  // Values of `picker_id`.
  static constexpr int kNoPicker = 0;
  static constexpr int kMainPicker = 1;
  static constexpr int kInsanePicker = 2;

  Columns columns();

  // Whether players may enter. With `betaTesterBypassed`, a beta tester need not wait for the date.
  // A stage whose data can't be read is not released.
  bool IsReleased(bool betaTesterBypassed) const;
  // 0 without a release date, and below 0 once it has passed.
  int SecondsTilRelease(bool betaTesterBypassed) const;
  bool NeedToUpdateAppVersion() const;
  std::optional<std::string> GetReleaseDateInLocalTimeZone() const;
  bool HasIllustration() const;

  int id = 0;
  std::string title;
  std::string last_change;
  LevelState state = LevelState::New;
  int theme_index = 0;
  // A JSON object that may hold "release_date" (UTC) and "required_app_version".
  std::string stagedata;
  int required_score_to_unlock = 0;
  int picker_id = 0;
  float sort_order = 0;
};

struct LevelSolution {
  static constexpr std::string_view kTable = "LevelSolution";
  Columns columns();

  int level_id = 0;
  // Solution JSON or, as a rule, its compressed text.
  std::string solution;
  std::string last_change;
  // 0 for one that was recorded on this device.
  int uploaded = 0;
};

struct Reward {
  static constexpr std::string_view kTable = "Reward";
  // What a reward's popup shows. Whatever `data` lacks is empty.
  struct Texts {
    std::string title;
    std::string body;
    std::string illustration;
  };

  Columns columns();
  Texts jsonData() const;

  int id = 0;
  int level_id = 0;
  RewardType reward_type = RewardType::None;
  std::string data;
  int p1 = 0;
  int p2 = 0;
};

struct AppConfig {
  static constexpr std::string_view kTable = "app_config";
  Columns columns();

  std::string prop;
  std::string val;
};

struct Localization {
  static constexpr std::string_view kTable = "Localization";
  Columns columns();

  // The member for a language code such as "zh-Hans", or for "description"; null for anything else.
  std::string* Find(std::string_view language);

  std::string key;
  std::string en, zhHans, zhHant, fr, de, it, ja, ko, pt, ru, es, sv;
  // A note for translators.
  std::string description;
};

struct UserReward {
  static constexpr std::string_view kTable = "UserReward";
  Columns columns();

  int reward_id = 0;
  RewardState state = RewardState::Locked;
  int q0 = 0;
};

struct CollectedCoin {
  static constexpr std::string_view kTable = "CollectedCoin";
  Columns columns();

  int level_id = 0;
  int coin_id = 0;
};

// A comment on a designer's level, kept in the player file. The column of the level is spelled
// `leveL_id`; SQLite matches column names without regard to case, so `level_id` finds it too.
struct LevelFeedback {
  static constexpr std::string_view kTable = "LevelFeedback";
  Columns columns();
  // "[id: Id=7, comment=Nice, unread=1]", for logs.
  std::string ToString() const;

  // The server's id of the comment.
  int id = 0;
  // Who wrote it.
  int user_id = 0;
  int level_id = 0;
  std::string comment;
  // As the server sends it.
  std::string date;
  std::string from_username;
  // 1 until the level's designer has opened its feedback page.
  int unread = 1;
};

struct LevelAndSolved {
  Columns columns();

  int level_id = 0;
  int solved = 0;
  int unlocked = 0;
};

}  // namespace rows

// The player's progress in one level. Flags are 0 or 1.
struct LevelStats {
  static constexpr std::string_view kTable = "LevelStats";
  Columns columns();
  std::string ToString() const;

  int level_id = 0;
  int unlocked = 0;
  int solved = 0;
  int solution_unlocked = 0;
  // The best score of a mini-game level.
  int p1 = 0;
  int p2 = 0;
  int p3 = 0;
  // Whole seconds and restarts, both up to the first solve.
  int time_spent = 0;
  int restarts = 0;
  int solved_times = 0;
  int stars = 0;
  // 0 until the server has confirmed the latest change.
  int uploaded = 0;
};

// What follows a solved level.
struct NextLevelInfo {
  int level_id = 0;
  int stage_id = 0;
  // The level opens a new stage.
  bool stageWillBeUnlocked = false;
  // The level before it was solved for the first time.
  bool levelWasUnlocked = false;
};

}  // namespace scoopwell
