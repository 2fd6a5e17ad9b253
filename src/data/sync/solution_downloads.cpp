// ContentSync: the solutions of single levels, fetched ahead of need or while the player waits.

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/solution/solution_control.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/sync/content_request.h"
#include "data/sync/content_sync.h"
#include "data/sync/reply_rows.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/base/device.h"
#include "screens/game/game_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Values of the server setting "download_solutions_quietly". Any other means off.
constexpr int kQuietlyForAll = 1;
constexpr int kQuietlyForWhales = 2;
// The level whose critical downloads are reported to analytics.
constexpr int kWatchedLevel = 1402;
constexpr int kEveryPicker = -1;

bool StoreRequestedSolutions(LocalDB& db, const Reply& reply) {
  if (!StoreSolutions(db, reply["solutions"])) return false;
  for (const Reply& entry : reply["solutions"].Items()) {
    Log("UpdateSolution ={}", entry["level_id"].Int());
  }
  return true;
}

void RequestSolution(LocalDB& db, int level_id, std::function<void()> stored,
                     std::function<void()> failed) {
  Log("Get solution for {}", level_id);
  ContentRequest(db, "get_solution.php")
      .User()
      .Field("level_id", level_id)
      .Send(
          [&db, stored = std::move(stored)](const Reply& reply) {
            if (StoreRequestedSolutions(db, reply)) stored();
          },
          std::move(failed));
  GameView::instance->SolutionDownloadStarted(level_id);
}

bool IsOnTheBoard(int level_id) {
  return PlayerData::level_id() == level_id &&
         (UIManager::state == GameState::gameView || UIManager::state == GameState::gameOverView);
}

}  // namespace

bool ContentSync::CheckInternetConnection() { return Device::Get().isOnline(); }

bool ContentSync::IsSolutionWhale() const {
  const int solved = db_.GetNumberOfSolvedLevels(kEveryPicker);
  const float unlocked = static_cast<float>(db_.GetTotalSolutionsUnlocked());
  Log("••• solutionRate:{}", solved > 0 ? unlocked / static_cast<float>(solved) : 0.f);
  return true;
}

bool ContentSync::ShouldDownloadSolutionsInAdvanceForWhales() const {
  const int setting = db_.GetAppConfigInt("download_solutions_quietly", kQuietlyForWhales);
  return setting == kQuietlyForAll || (setting == kQuietlyForWhales && IsSolutionWhale()) ||
         db_.isWizard || db_.isAdmin;
}

void ContentSync::GetSolutionQuietly(int level_id) {
  // With no server a post can only fail, and nobody waits for this one.
  if (!CheckInternetConnection() || !ShouldDownloadSolutionsInAdvanceForWhales()) return;
  RequestSolution(
      db_, level_id,
      [this] {
        GameView::instance->UpdateHintDebugText();
        // The designer's lists count solutions. While the menu fetches a stage's solutions itself,
        // it counts them as they come, without reading its whole list again for each.
        LevelEditorMenu* menu = LevelEditorMenu::instance.get();
        if ((db_.isWizard || db_.isAdmin) && menu && !menu->downloadingSolutions()) {
          menu->DidSyncShowroom();
        }
      },
      [level_id] {
        Log("get solution failed!!!");
        GameView::instance->SolutionDownloadFailed(level_id, /*critical=*/false,
                                                   /*noInternet=*/false);
      });
}

void ContentSync::DownloadSolutionsForStage(int stage_id) {
  for (const rows::Level& level : db_.GetStageLevels(stage_id)) {
    if (!db_.GetLevelSolution(level.id)) GetSolutionQuietly(level.id);
  }
}

void ContentSync::GetSolutionCritical(int level_id) {
  // Every second attempt is made regardless, in case the device is wrong about the network.
  if (++getSolutionCounter_ % 2 == 1 && !CheckInternetConnection()) {
    GameView::instance->SolutionDownloadFailed(level_id, /*critical=*/true, /*noInternet=*/true);
    return;
  }
  RequestSolution(
      db_, level_id, [this, level_id] { CriticalSolutionArrived(level_id); },
      [this, level_id] { GetSolutionCriticalFailed(level_id); });
  if (level_id == kWatchedLevel && logEvent1402num_ == 0) ReportWatchedDownload("Started");
}

void ContentSync::CriticalSolutionArrived(int level_id) {
  if (!db_.HasSolution(level_id)) return;
  // A player who has moved on must not pay for the hint of another level.
  if (IsOnTheBoard(level_id)) {
    GameManager& game = *GameManager::instance;
    game.solutions().HintButtonTapped(game.freeSolutionsRV || GameGlobals::freeSolutions);
  }
  if (level_id != kWatchedLevel) return;
  ReportWatchedDownload("Success");
  ++logEvent1402num_;
}

void ContentSync::GetSolutionCriticalFailed(int level_id) {
  if (level_id == kWatchedLevel && logEvent1402num_++ == 0) ReportWatchedDownload("Failed");
  GameView::instance->SolutionDownloadFailed(level_id, /*critical=*/true, /*noInternet=*/false);
}

void ContentSync::ReportWatchedDownload(std::string_view outcome) const {
  QBAnalyticsManager::LogCustomEvent(
      fmt::format("L{} Critical Download {}", kWatchedLevel, outcome),
      {{"whale", IsSolutionWhale() ? "1" : "0"}});
}

void ContentSync::GetSolutions(std::string_view level_ids) {
  ContentRequest(db_, "get_solutions.php")
      .User()
      .Field("level_ids", level_ids)
      .Send([this](const Reply& reply) { StoreRequestedSolutions(db_, reply); });
}

void ContentSync::SyncSolution(int level_id) {
  const std::optional<rows::LevelSolution> stored = db_.GetLevelSolution(level_id);
  if (!stored) return GetSolutionQuietly(level_id);
  // The server's checksum counts the user twice.
  ContentRequest(db_, "wizards/sync_solution.php")
      .User()
      .Field("level_id", level_id)
      .Field("last_change", stored->last_change)
      .User()
      .Send([this](const Reply& reply) {
        if (!reply.hasData()) return;
        Log("solution downloaded:");
        Log("UpdateSolution ={}", reply["level_id"].Int());
        StoreSolution(db_, reply);
      });
}

}  // namespace scoopwell
