// Account: taking over the progress that the server holds.

#include <algorithm>

#include "core/game_manager.h"
#include "data/account/account.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "data/text_forms.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "screens/popups/popup_view.h"

namespace scoopwell {
namespace {

constexpr int kRowsPerFrame = 20;
// A small download is slowed down, so that its bar can be seen to move.
constexpr int kFewRows = 20;
constexpr float kSecondsPerRow = 0.11f;
constexpr int kSomeRows = 70;
constexpr float kSecondsPerStep = 0.3f;

struct Field {
  std::string_view name;
  int LevelStats::*member;
  // Reaches the server as soon as it changes. What doesn't may be ahead in any row.
  bool mirrored = true;
};
constexpr Field kFields[] = {{"unlocked", &LevelStats::unlocked},
                             {"solved", &LevelStats::solved},
                             {"solution_unlocked", &LevelStats::solution_unlocked, false},
                             {"time_spent", &LevelStats::time_spent},
                             {"restarts", &LevelStats::restarts},
                             {"solved_times", &LevelStats::solved_times},
                             {"p1", &LevelStats::p1, false},
                             {"p2", &LevelStats::p2},
                             {"stars", &LevelStats::stars}};

// The server's values, except where the row is ahead with something that the server hasn't heard.
LevelStats Merged(LevelStats row, const Reply& element) {
  const bool waiting = !row.uploaded;
  bool ahead = false;
  for (const auto& [name, member, mirrored] : kFields) {
    const int theirs = element[name].Int();
    const bool keep = (waiting || !mirrored) && row.*member > theirs;
    if (!keep) row.*member = theirs;
    ahead |= keep;
  }
  row.uploaded = !(waiting && ahead);
  return row;
}

// The key of these texts is their English.
std::string Translated(std::string_view english) {
  return LocalizationManager::GetLocalizedValue(english, english);
}

}  // namespace

void Account::AnnounceDownload(bool newUser) {
  if (newUser) {
    Log("reinstalled app");
    QBAnalyticsManager::LogCustomEvent("Reinstalled");
  }
  if (googlePlayUserChanged) {
    const std::string& name = GameServices::Get().player()->displayName;
    PopupView::instance->Setup(
        Translated("Returning User"),
        FormatText(Translated("Your progress from {0} is being downloaded... "), {name}), {});
  } else {
    PopupView::instance->Setup(Translated("Updating..."),
                               Translated("Your progress is being downloaded... "), {});
    Log("progressInAction = true");
  }
  progressInAction = true;
}

// Runs on the game manager, which this object doesn't outlive.
Routine Account::GotLevelstats(Reply userinfo) {
  Log("••• Got Level Stats •••");
  ++runningDownloads_;
  const std::vector<Reply> elements = userinfo["levelstats"].Items();
  const int total = std::ssize(elements);
  const auto showProgress = [&](int done) {
    if (progressInAction) PopupView::instance->SetProgress(static_cast<float>(done) / total);
  };

  for (int first = 0; first < total; first += kRowsPerFrame) {
    showProgress(first);
    for (int index = first; index < std::min(first + kRowsPerFrame, total); ++index) {
      StoreDownloadedStats(elements[index]);
      if (total >= kFewRows || !progressInAction) continue;
      showProgress(index);
      co_await Seconds(kSecondsPerRow);
    }
    co_await EndOfFrame();
    if (total < kSomeRows && progressInAction) co_await Seconds(kSecondsPerStep);
  }

  if (progressInAction) PopupView::instance->SetProgress(1);
  const int solved = db_.GetNumberOfSolvedLevels(kEveryPicker);
  PlayerData::SetScore(solved);
  PlayerData::ProgressDownloaded();
  --runningDownloads_;
  DidCatchUp(userinfo);
  co_await EndOfFrame();

  if (!progressInAction || runningDownloads_ > 0) co_return;
  PopupView::instance->Setup(
      Translated("Progress updated!"),
      FormatText(Translated("You have completed {0} levels in total."), {std::to_string(solved)}),
      Translated("OK"), {}, Bind(GameManager::instance.get(), &GameManager::ReloadScene));
}

void Account::StoreDownloadedStats(const Reply& element) {
  const std::optional<int> level_id = element["level_id"].AsInt();
  if (!level_id) return;
  db_.player().InsertOrReplace(Merged(db_.GetOrCreateLevelStats(*level_id), element));
  // An upload that is still under way no longer speaks for this row.
  ++revisions_[*level_id];
}

void Account::DidCatchUp(const Reply& userinfo) {
  if (runningDownloads_ > 0) return;
  caughtUp_ = true;
  // Not before: a game that ends in mid-download has to be sent the same rows again.
  const std::string time = userinfo["last_active"].Text();
  if (!time.empty()) Preferences::Get().SetString(kLastLoginKey, time);
  CheckLevelStatsToUpload();
}

}  // namespace scoopwell
