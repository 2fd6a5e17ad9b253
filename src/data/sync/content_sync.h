// Keeps the content file up to date with the game server: whole tables by their cursors, and single
// levels and solutions on demand. Every operation returns at once, and the reply is stored when it
// arrives: all of it or, when any part is malformed, none. `LocalDB` owns it.
//
// Each group of operations below is implemented in the file of data/sync/ that its heading names.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/ref.h"

namespace scoopwell {

class LocalDB;

class ContentSync : public Referable {
 public:
  using LevelCallback = std::function<void(int level_id, bool success)>;

  explicit ContentSync(LocalDB& db) : db_(db) {}

  // --- table_syncs.cpp. `last_sync` is the table's cursor.
  // All five, side by side.
  void SyncAllTables();
  // This and the rewards are replaced whole.
  void SyncAppConfig();
  void SyncStages(std::string_view last_sync);
  void SyncLevels(std::string_view last_sync);
  // One request for at most `limit` rows; the next sync goes on from there.
  void SyncSolutions(std::string_view last_sync, int limit);
  void SyncRewards(std::string_view last_sync);

  // --- level_downloads.cpp
  // Only the latest caller hears of a level, whichever request brought it.
  void GetLevel(int level_id, LevelCallback callback);
  // Brings the level of a deep link up to date, and opens it.
  void GetSpecificLevel(int level_id);
  // Brings the stored row of a level up to date with the server's, even a draft's, as long as the
  // designer has no changes of it that are not uploaded yet.
  void ReloadLevel(int level_id);

  // --- designer_syncs.cpp. Each tells the designer menu when its list has changed.
  // What every designer submitted lately.
  void SyncShowroom();
  // The signed-in designer's own levels, with their solutions.
  void SyncMyLevels();
  // The levels copied from this one, and the one it was copied from; the editor hears of them.
  void GetLevelClones(int level_id);
  // A copy for the signed-in designer, into the administrators' stage for them.
  void CloneLevel(int level_id);
  // Replaces the server's solution of the level by one in `StringCompressor` form. No reply is
  // awaited.
  void UploadCompressedSolution(int level_id, std::string_view compressed);

  // --- solution_downloads.cpp
  void GetSolutionQuietly(int level_id);
  // The player waits for it: the hint starts when it arrives, and a failure offers to try again.
  void GetSolutionCritical(int level_id);
  // The ids are separated by commas.
  void GetSolutions(std::string_view level_ids);
  // Asks whether there is a newer one than the stored one.
  void SyncSolution(int level_id);
  void DownloadSolutionsForStage(int stage_id);
  bool ShouldDownloadSolutionsInAdvanceForWhales() const;
  // Logs how often the player takes a hint. Everybody counts as one.
  bool IsSolutionWhale() const;
  static bool CheckInternetConnection();

 private:
  void CriticalSolutionArrived(int level_id);
  void GetSolutionCriticalFailed(int level_id);
  void ReportWatchedDownload(std::string_view outcome) const;
  // Asks for the server's copy of a level when it differs from the stored one; `stored` gets a
  // reply that reports no error, once its levels are kept.
  void PostSpecificLevel(int level_id, std::function<void()> stored);

  LocalDB& db_;
  LevelCallback getLevelSuccessCallback_;
  int getSolutionCounter_ = 0;
  // How many critical downloads of the watched level have ended.
  int logEvent1402num_ = 0;
};

}  // namespace scoopwell
