// LocalDB: changes to the player's progress in levels and stages.

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/services/game_services.h"
#include "platform/storage/database.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"

namespace scoopwell {
namespace {

// True the first time.
bool CountSolve(LevelStats& stats) {
  // Here solved is a flag and solved_times the counter: after three solves they hold 1 and 3. A
  // first solve also opens the level, so a solved level is not left locked.
  if (stats.solved) {
    ++stats.solved_times;
    return false;
  }
  stats.unlocked = stats.solved = stats.solved_times = 1;
  return true;
}

// The score counts the solved levels that are live.
bool ScoresOnSolve(const std::optional<LocalDB::Level>& level) {
  return level && level->state == LocalDB::LevelState::Live;
}

// Works on a copy and leaves solved_times, stars, p1 and solution_unlocked alone. As solved is
// cleared, the next CountSolve is a first solve again and restarts solved_times at 1.
LevelStats Locked(LevelStats stats) {
  stats.unlocked = stats.solved = stats.time_spent = stats.restarts = 0;
  return stats;
}

void ReportScore() {
  if (!GameServices::Get().authenticated()) return;
  GameServices::Get().ReportScore(PlayerData::score(), [](bool success) {
    Log("DidReportScore, success:{}", success ? "True" : "False");
  });
}

}  // namespace

std::optional<LevelStats> LocalDB::GetLevelStats(int level_id) const {
  return player().QueryFirst<LevelStats>("SELECT * FROM LevelStats WHERE level_id = ?", level_id);
}

// The new row is inserted at once, so that the plain UPDATE statements in this class have a row to
// change. Adding it does not raise progressChanged.
LevelStats LocalDB::GetOrCreateLevelStats(int level_id) {
  if (const std::optional<LevelStats> stats = GetLevelStats(level_id)) return *stats;
  const LevelStats stats{.level_id = level_id};
  player().Insert(stats);
  return stats;
}

bool LocalDB::IsLevelSolved(int level_id) const {
  const std::optional<LevelStats> stats = GetLevelStats(level_id);
  return stats && stats->solved == 1;
}

void LocalDB::UnlockLevel(int level_id) {
  Log("Unlock level:{}", level_id);
  // Comes before the early return below, so that a level already open still gets a reward that is
  // locked.
  UnlockRewardForLevelID(level_id);
  LevelStats stats = GetOrCreateLevelStats(level_id);
  if (stats.unlocked > 0) return;
  stats.unlocked = 1;
  Log("update lvl:{}", stats.ToString());
  StoreAndReport(stats);
}

void LocalDB::LockLevel(int level_id) {
  Log("lock level:{}", level_id);
  const LevelStats stats = GetOrCreateLevelStats(level_id);
  // Only the point that its first solve gave is taken back, so that a level locked twice, or one
  // never solved, leaves the score counting the solved levels.
  if (stats.solved && ScoresOnSolve(GetLevelForID(level_id))) PlayerData::LevelLocked();
  StoreAndReport(Locked(stats));
}

void LocalDB::UnlockAllLevels() {
  Log("Unlock all levels");
  // Only the id column is selected, so no other member of level may be relied on inside the loop.
  for (const Level& level : content().Query<Level>("SELECT id FROM Level WHERE state IN (?, ?)",
                                                   LevelState::InReview, LevelState::Live)) {
    const std::optional<LevelStats> stats = GetLevelStats(level.id);
    // Levels that are fully open are skipped, which spares them the writes on a repeated call.
    if (stats && stats->unlocked && stats->solution_unlocked) continue;
    UnlockLevel(level.id);
    UnlockSolution(level.id);
  }
}

// A stage is as open as its first level. A stage without levels, or whose first level has no stats
// row, counts as locked.
bool LocalDB::IsStageLocked(int stage_id) const {
  const std::optional<int> first = FirstLevelOfStage(stage_id, minState());
  const std::optional<LevelStats> stats = first ? GetLevelStats(*first) : std::nullopt;
  return !stats || !stats->unlocked;
}

void LocalDB::UnlockStage(int stage_id) {
  if (const std::optional<int> first = FirstLevelOfStageOrLog(stage_id)) UnlockLevel(*first);
}

// Only the first level is locked, which is what IsStageLocked looks at; progress in the other
// levels of the stage stays.
void LocalDB::LockStage(int stage_id) {
  if (const std::optional<int> first = FirstLevelOfStageOrLog(stage_id)) LockLevel(*first);
}

void LocalDB::AddTimeSpent(int level_id, float timeSpent) {
  // Time counts only until the level is solved. The call also creates the row that the UPDATE
  // needs.
  if (GetOrCreateLevelStats(level_id).solved) return;
  player().Execute("UPDATE LevelStats SET time_spent = time_spent + ? WHERE level_id = ?",
                   static_cast<int>(timeSpent), level_id);
}

void LocalDB::DidRestartLevel(int level_id) {
  if (GetOrCreateLevelStats(level_id).solved) return;
  player().Execute("UPDATE LevelStats SET restarts = restarts + 1 WHERE level_id = ?", level_id);
}

bool LocalDB::DidSolveLevel(int level_id) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  const bool firstSolve = CountSolve(stats);
  const std::optional<Level> level = GetLevelForID(level_id);
  // A solve of a level that is not live is still stored below, but it does not score. LevelSolved
  // must run before ReportScore, which reads the score from PlayerData. The config value can
  // switch off the sending without touching the score.
  if (firstSolve && ScoresOnSolve(level)) {
    PlayerData::LevelSolved();
    if (GetAppConfigInt("gpgs", 1) > 0) ReportScore();
  }
  StoreAndReport(stats);
  return firstSolve;
}

// For minigames p1 holds the best score. With p1 at 40, a score of 55 and 60 to beat,
// bestScoreBefore becomes 40, 55 is stored as the new best, and the result is false because the
// level is not solved yet. Unlike DidSolveLevel, a solve here leaves the player's score in
// PlayerData alone.
bool LocalDB::DidSolveMinigameLevel(int level_id, int score, int scoreToBeat,
                                    int& bestScoreBefore) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  bestScoreBefore = stats.p1;
  const bool newBest = score > stats.p1;
  if (newBest) stats.p1 = score;
  // CountSolve changes stats, so it has to stay behind the score test; run first, it would mark a
  // failed try as solved.
  const bool firstSolve = score >= scoreToBeat && CountSolve(stats);
  // A best that was shown is kept, even one below the score to beat.
  StoreAndReport(stats);
  GameManager* game = GameManager::instance.get();
  // Progress can be stored while no game is on screen, so the panel is updated only if both the
  // game and its view exist.
  if (newBest && game && game->levelData && GameView::instance) {
    GameView::instance->miniGamePanel->UpdateBestScore(*game->levelData, stats);
  }
  return firstSolve;
}

// Unlike LockLevel this also clears the best score in p1 and takes no point back from the player's
// score.
void LocalDB::ResetDailyLevel(int level_id) {
  LevelStats stats = Locked(GetOrCreateLevelStats(level_id));
  stats.p1 = 0;
  StoreAndReport(stats);
}

void LocalDB::UnlockSolution(int level_id) {
  // A level opened by a link may have no row yet, and a hint bought there must stay bought.
  GetOrCreateLevelStats(level_id);
  player().Execute("UPDATE LevelStats SET solution_unlocked = 1 WHERE level_id = ?", level_id);
}

void LocalDB::SetLevelStars(int level_id, int stars) {
  LevelStats stats = GetOrCreateLevelStats(level_id);
  stats.stars = stars;
  StoreAndReport(stats);
}

std::optional<int> LocalDB::FirstLevelOfStageOrLog(int stage_id) const {
  const std::optional<int> first = FirstLevelOfStage(stage_id, minState());
  if (!first) Log("No levels found in stage:{}", stage_id);
  return first;
}

// Writes the whole row, so callers must pass stats that were read from the table and then changed;
// a half-filled value would wipe the rest. The uploaded mark is cleared on the copy, and listeners
// are told only after the row is stored.
void LocalDB::StoreAndReport(LevelStats stats) {
  stats.uploaded = 0;
  player().InsertOrReplace(stats);
  progressChanged.Raise(stats);
}

}  // namespace scoopwell
