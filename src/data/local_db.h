// The game's two databases: the content file (levels, stages, solutions, rewards, server settings,
// texts), which updates and the server replace, and the player file (progress), which nothing does.
// The game manager owns the one instance. Every read is a fresh query and gives copies; a statement
// that fails is logged and reads as "no row".
//
// Each group of operations below is implemented in the file of data/db/ that its heading names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/db_info.h"
#include "data/db/rows.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace scoopwell {

class Account;
class ContentSync;
struct LevelData;

class LocalDB : public Referable {
 public:
  using CollectedCoin = rows::CollectedCoin;
  using Level = rows::Level;
  using LevelAndSolved = rows::LevelAndSolved;
  using LevelFeedback = rows::LevelFeedback;
  using LevelSolution = rows::LevelSolution;
  using LevelState = rows::LevelState;
  using Localization = rows::Localization;
  using Reward = rows::Reward;
  using RewardState = rows::RewardState;
  using RewardType = rows::RewardType;
  using Stage = rows::Stage;
  using UserReward = rows::UserReward;

  // The one made last, from the moment its files are open.
  static inline Ref<LocalDB> instance;

  // Copies the files that are missing, damaged or outdated from the package and unlocks the first
  // level. `PlayerData` must have been loaded.
  LocalDB(std::string user_id, std::string server_url);
  ~LocalDB();

  // The two sides of talking to the game server: what it has for everybody, and for this player.
  ContentSync& sync() const { return *sync_; }
  Account& account() const { return *account_; }

  // The content connection also sees the player file's tables, as "PlayerDB".
  Database& content() const { return localDB.connection(); }
  Database& player() const { return playerDB.connection(); }

  // Chooses which of the three sets of opening stages the main picker shows.
  void SwitchLevelSet(int levelSet);

  // --- settings.cpp
  // The server time up to which a table has been synced.
  std::string GetVersion(std::string_view name) const;
  void UpdateVersion(std::string_view name, std::string_view last_change);
  int GetAppConfigInt(std::string_view prop, int defaultValue) const;
  std::string GetAppConfigString(std::string_view prop, std::string_view defaultValue) const;
  bool IsUpdateAvailable() const;
  std::optional<Localization> GetLocalizationForKey(std::string_view key) const;
  void UpdateLocalization(std::string_view key, std::string_view language, std::string_view val);

  // --- levels.cpp
  std::optional<Level> GetLevelForID(int level_id) const;
  bool IsLevelLive(int level_id) const;
  // 0 unless the level is live or in review.
  int GetStageIDforLevel(int level_id) const;
  int GetDiffcultyOfLevelID(int level_id) const;
  // The live ones, in order.
  std::vector<Level> GetStageLevels(int stage_id) const;
  // Levels in any state, in order.
  std::vector<LevelAndSolved> GetLevelsAndSolved(int stage_id) const;
  // A default level when the row's text can't be read.
  LevelData GetLevelDataForLevel(const Level& level) const;
  // "Level 3 - 12".
  std::string GetNameOfLevel(int level_id) const;
  std::optional<NextLevelInfo> PeekNextLevelInfo(int level_id, bool firstTimeSolve) const;
  // Also unlocks the level it finds when that opens a stage which the player has never reached.
  std::optional<NextLevelInfo> FindNextLevelInfo(int level_id, bool firstTimeSolve);
  std::optional<Level> GetMostRecentLevelChanged() const;
  // Leaves `live_date` alone. A new row always counts as uploaded.
  bool UpdateLevel(const Level& level);

  std::optional<LevelSolution> GetLevelSolution(int level_id) const;
  bool HasSolution(int level_id) const;
  std::optional<LevelSolution> GetMostRecentLevelSolutionChanged() const;
  // Plain JSON is stored compressed.
  bool UpdateSolution(int level_id, std::string_view solution, std::string_view last_change,
                      int uploaded);
  void DeleteSolution(int level_id);

  // --- designer_levels.cpp
  // Made by the signed-in designer, not uploaded.
  void InsertNewLevel(int level_id, int stage_id, float sort_order, LevelState state);
  // Only a level that has a row: one without is logged and left alone.
  void UpdateLevelData(int level_id, std::string_view leveldata, int uploaded);
  void UpdateLevelState(int level_id, LevelState state, int uploaded);
  void UpdateLevelLastChange(int level_id, std::string_view last_change);
  // Newest first; without `includePublished`, only those that are neither live nor removed.
  std::vector<Level> GetLevelsByCreator(int user_id, bool includePublished) const;
  // Submitted to no stage yet, changed in the last 15 days (a year for an administrator), newest
  // first.
  std::vector<Level> GetShowroomLevels() const;
  std::vector<Level> GetLevelsForID(int level_id) const;
  // In review or later, in the stage's order.
  std::vector<Level> GetStageLevelsLiveAndInReview(int stage_id) const;
  // Newest first.
  std::vector<Level> GetLevelsByCreatorExcludingLive(int user_id) const;
  // The signed-in designer's level of the next higher (lower) id that is not removed or ready; the
  // given id when there is none.
  int FindNextLevelByMe(int level_id) const;
  int FindPrevLevelByMe(int level_id) const;

  // --- designer_feedback.cpp: comments on the designer's levels, in the player file.
  // A new comment arrives unread; one that arrives again keeps whether it was read.
  void UpdateLevelFeedback(int id, int user_id, int level_id, std::string_view comment,
                           std::string_view date, std::string_view username);
  std::optional<LevelFeedback> GetLevelFeedbackForID(int id) const;
  // Comments by others that the designer has not seen yet.
  bool HasUnreadFeedback(int level_id) const;
  // All of the level's comments.
  void SetFeedbackIsRead(int level_id);

  // --- stages.cpp
  // The ones this player may see, in order.
  std::vector<Stage> GetStages(int picker_id) const;
  std::optional<Stage> GetStageForID(int stage_id) const;
  int GetPickerIDforStageID(int stage_id) const;
  // From 0 among the visible stages of its picker; -1 without a row.
  int GetStageIndex(int stage_id) const;
  std::optional<Stage> FindNextStage(const Stage& stage) const;
  // Live levels up to the picker's last released stage.
  int GetNumberOfStageLevels(int picker_id) const;
  std::optional<Stage> GetMostRecentStageChanged() const;
  bool UpdateStage(const Stage& stage);

  // --- progress.cpp
  std::optional<LevelStats> GetLevelStats(int level_id) const;
  LevelStats GetOrCreateLevelStats(int level_id);
  bool IsLevelSolved(int level_id) const;
  // Unlocks the level's reward too.
  void UnlockLevel(int level_id);
  // Takes one from the score.
  void LockLevel(int level_id);
  void UnlockAllLevels();
  // A stage is as locked as its first level.
  bool IsStageLocked(int stage_id) const;
  void UnlockStage(int stage_id);
  void LockStage(int stage_id);
  void AddTimeSpent(int level_id, float timeSpent);
  void DidRestartLevel(int level_id);
  // Both answer whether this was the first solve.
  bool DidSolveLevel(int level_id);
  bool DidSolveMinigameLevel(int level_id, int score, int scoreToBeat, int& bestScoreBefore);
  void ResetDailyLevel(int level_id);
  void UnlockSolution(int level_id);
  void SetLevelStars(int level_id, int stars);

  // --- progress_queries.cpp
  // Of all pickers when `picker_id` is negative.
  int GetNumberOfSolvedLevels(int picker_id) const;
  int GetTotalSolutionsUnlocked() const;
  int GetTotalTimeSpent() const;
  // Where to go on from a level; the level itself when it is unsolved or nothing else is open.
  int FindNextUnsolvedLevel(int current_level_id) const;
  // The latest released stage with an open, unsolved level, after passing over `counter` such
  // stages; -1 when there is none.
  int FindLastUnlockledStage(int picker_id, int counter) const;

  // --- rewards.cpp
  // None also when the reward belongs to a feature that is switched off.
  std::optional<Reward> GetRewardForLevel(int level_id) const;
  std::optional<Reward> GetReward(int reward_id) const;
  std::optional<UserReward> GetUserRewardForLevel(int level_id);
  UserReward GetOrCreateUserReward(int reward_id);
  std::vector<UserReward> GetUserRewardListForStage(int stage_id) const;
  void UnlockRewardForLevelID(int level_id);
  void UnlockReward(int reward_id);
  void LockReward(int reward_id);
  // Only a reward that the player has met.
  void RedeemReward(int reward_id);
  void UnlockReward(UserReward& userReward);
  void LockReward(UserReward& userReward);
  void RedeemReward(UserReward& userReward);

  void RegisterCollectedCoin(int level_id, int index);
  std::optional<CollectedCoin> GetCollectedCoin(int level_id, int index) const;
  std::vector<CollectedCoin> GetCollectedCoins(int level_id) const;
  int GetNumberOfCollectedCoinsForLevelID(int level_id) const;

  // --- maintenance.cpp: for slimming a content file.
  void RemoveAllLevelsAndStages();
  void RemoveLevelsNotLive();
  void RemoveSomeSolutions();

  DBInfo localDB;
  DBInfo playerDB;

  // "0" until the server has named one.
  std::string user_id;
  bool IsSignedIn() const { return !user_id.empty() && user_id != "0"; }
  // The game-services id that the server holds for this user; empty when there is none.
  std::string googleplay_id;
  std::string server_url;
  bool isAdmin = false;
  // A level designer.
  bool isWizard = false;
  bool isBetaTester = false;

  // The first level of a stage that was unlocked elsewhere, or 0. The screen that goes there clears
  // it.
  int stageWasUnlocked = 0;
  int insaneStageWasUnlocked = 0;

  // A change that the server should hear of. The stored row is marked as not uploaded by then.
  Event<const LevelStats&> progressChanged;

 private:
  friend class Account;

  void OpenContentFile();

  // Beta testers also see what is in review.
  LevelState minState() const { return isBetaTester ? LevelState::InReview : LevelState::Live; }
  std::optional<int> FirstLevelOfStage(int stage_id, LevelState lowestState) const;
  std::optional<int> FirstLevelOfStageOrLog(int stage_id) const;
  void StoreAndReport(LevelStats stats);
  // The level's stage, when players may enter it.
  std::optional<Stage> ReleasedStageOfLevel(int level_id) const;

  Database& cursorFile() const;

  // Last, so that they go before the files close.
  std::unique_ptr<ContentSync> sync_;
  std::unique_ptr<Account> account_;
};

}  // namespace scoopwell
