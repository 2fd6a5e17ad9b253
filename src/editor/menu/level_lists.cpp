// LevelEditorMenu: the designer's lists of levels. A list is read from the content file whenever
// it is stale, and turned into rows by a routine that does twenty rows a frame, so a long list
// never stalls the window. How the rows are drawn, the stage picker and the search are in
// level_list_rows.cpp.

#include <array>
#include <chrono>
#include <cmath>
#include <map>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/server/reply.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "editor/menu/level_menu_pages.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/net/http.h"
#include "platform/storage/preferences.h"
#include "platform/ui/immediate/widgets.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;

constexpr float kProblemLineHeight = 24;
// Rows made between two frames of the parse.
constexpr int kRowsPerFrame = 20;
// How often a download of solutions is looked at.
constexpr float kDownloadCheckSeconds = 1;
// What a row without a change time shows.
constexpr std::string_view kNoChangeTime = "2020-10-07 00:00:00";

GameManager& Game() { return *GameManager::instance; }

// The server's time of a change, in UTC, as the designer's own day and hour.
std::pair<std::string, std::string> DayAndTime(const std::string& last_change) {
  const std::optional<DateTime> utc = DateTime::Parse(last_change);
  const WallClock& clock = WallClock::Get();
  // The zone's offset, in whole minutes.
  const double offset = std::round(clock.Now().SecondsSince(clock.UtcNow()) / 60) * 60;
  const std::string local = utc ? utc->AddSeconds(offset).ToString() : last_change;
  return {local.substr(0, 10), local.size() >= 16 ? local.substr(11, 5) : ""};
}

// The server setting "designer_names" gives some creators a display name: "12:Ada,40:Bo".
std::map<int, std::string> CreatorNames(const LocalDB& db) {
  std::map<int, std::string> names;
  // Named, so that it outlives the loop over its pieces.
  const std::string setting = db.GetAppConfigString("designer_names", "");
  for (const std::string_view pair : Split(setting, ',')) {
    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos) continue;
    if (const auto id = ParseInt(pair.substr(0, colon))) {
      names[*id] = std::string(pair.substr(colon + 1));
    }
  }
  return names;
}

// A name from the table, else the one in the level's text, else the creator's id. A text that
// can't be read names nobody.
std::string CreatorOf(const rows::Level& level, const std::map<int, std::string>& names) {
  if (const auto named = names.find(level.creator); named != names.end()) return named->second;
  const std::optional<Reply> text = Reply::Parse(level.leveldata);
  if (!text || !text->isObject()) return "";
  const Reply creator = (*text)["creator"];
  return creator.isNull() ? std::to_string(level.creator) : creator.Text();
}

std::string StateString(const LocalDB& db, const rows::Level& level,
                        const std::string& difficulty) {
  switch (level.state) {
    case LevelState::New:
      return "Editing";
    case LevelState::InReview:
      return "In review";
    case LevelState::Live:
      if (level.stage_id == rows::Level::kDailyPuzzleStage) return "Daily puzzle • " + difficulty;
      return db.GetNameOfLevel(level.id);
    case LevelState::Removed:
      return "Not qualified";
    case LevelState::Ready:
      return "Ready";
  }
  return std::to_string(static_cast<int>(level.state));
}

}  // namespace

void LevelEditorMenu::LoadLevels() {
  LocalDB& db = *Game().localDB;
  switch (searchSelection) {
    case SearchSelection::myLevels:
      // The canvas pages have no box for published levels, and leave them out.
      levels_ = db.GetLevelsByCreator(ParseInt(db.user_id).value_or(0),
                                      includeMyPublished_ && !GameGlobals::levelEditorUI);
      break;
    case SearchSelection::showRoom:
      levels_ = db.GetShowroomLevels();
      break;
    case SearchSelection::stages:
      if (const rows::Stage* stage = browsedStage()) {
        stage_id_ = stage->id;
        // The canvas pages show only what players see.
        levels_ = GameGlobals::levelEditorUI ? db.GetStageLevels(stage_id_)
                                             : db.GetStageLevelsLiveAndInReview(stage_id_);
      } else {
        levels_.emplace();
      }
      CheckSolutions();
      break;
    case SearchSelection::advanced:
      levels_ = db.GetLevelsForID(ParseInt(input_level_id_).value_or(0));
      break;
  }
  ParseLevels();
}

void LevelEditorMenu::ForgetLevels() {
  levels_.reset();
  LevelMenuPages* pages = LevelMenuPages::instance.get();
  if (GameGlobals::levelEditorUI && pages && pages->active && pages->levelMenuPage->active()) {
    pages->SetupLevelMenuPage();
  }
}

void LevelEditorMenu::StopParsing() {
  parsing_.Stop();
  parsingLevels = false;
}

void LevelEditorMenu::ParseLevels() {
  parsingLevels = true;
  StartRoutine(parsing_, ParseLevels_CR());
}

Routine LevelEditorMenu::ParseLevels_CR() {
  const auto started = std::chrono::steady_clock::now();
  levelInfoList_.clear();
  int counter = 0;
  co_await EndOfFrame();
  // A copy: a sync may make the list stale while this goes on, and then starts it over.
  const std::vector<rows::Level> rows = levels_.value_or(std::vector<rows::Level>());
  const LocalDB& db = *Game().localDB;
  const std::map<int, std::string> names = CreatorNames(db);
  for (rows::Level level : rows) {
    ++counter;
    LevelInfo info;
    info.level_id = level.id;
    info.numberField = std::to_string(counter) + ".";
    info.state = level.state;
    if (level.last_change.empty()) level.last_change = kNoChangeTime;
    info.last_change = level.last_change;
    std::tie(info.dayString, info.timeString) = DayAndTime(level.last_change);
    info.difficulty = NameOf(static_cast<Difficulty>(level.difficulty));
    info.stateString = StateString(db, level, info.difficulty);
    info.creator = CreatorOf(level, names);
    const int textID = db.GetLevelDataForLevel(level).level_id;
    if (textID != level.id) {
      Log("ParseLevels -level_id mismatch  {} : {}", level.id, textID);
    }
    const std::optional<LevelStats> stats = db.GetLevelStats(level.id);
    info.solved = stats && stats->solved;
    levelInfoList_.push_back(std::move(info));
    if (counter % kRowsPerFrame == 1) co_await EndOfFrame();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  Log("Parsed time:{}", took.count());
  parsingLevels = false;
  if (GameGlobals::levelEditorUI && LevelMenuPages::instance && LevelMenuPages::instance->active) {
    LevelMenuPages::instance->ShowLevels();
  }
  co_await EndOfFrame();
}

void LevelEditorMenu::CheckSolutions() {
  const LocalDB& db = *Game().localDB;
  stageSolutions = 0;
  for (const rows::Level& level : levels_.value_or(std::vector<rows::Level>())) {
    if (db.GetLevelSolution(level.id)) ++stageSolutions;
  }
}

void LevelEditorMenu::SetupLevelMenu() {
  static constexpr std::array<std::string_view, 4> kTabs{"My Levels", "Showroom", "All Stages",
                                                         "Admin"};
  const bool admin = Game().localDB->isAdmin;
  const std::span<const std::string_view> tabs(kTabs.data(), admin ? 4 : 2);
  const float tabWidth = (nativeWidth_ - 30) / static_cast<float>(tabs.size()) - 4;
  const int tab = imgui::Toolbar(tabs, static_cast<int>(searchSelection), tabWidth);
  if (tab >= 0 && tab != static_cast<int>(searchSelection)) {
    searchSelection = static_cast<SearchSelection>(tab);
    levels_.reset();
  }
  float footer = 52;
  switch (searchSelection) {
    case SearchSelection::myLevels: {
      bool include = includeMyPublished_ == 1;
      if (imgui::Toggle("Include published levels", include)) {
        includeMyPublished_ = include;
        Preferences::Get().SetInt("include-my-published1", includeMyPublished_);
        levels_.reset();
      }
      footer += 44;
      break;
    }
    case SearchSelection::showRoom:
      footer += 44;
      break;
    case SearchSelection::stages:
      SetupStagePicker();
      if (admin) footer += 30;
      break;
    case SearchSelection::advanced:
      SetupSearch();
      break;
  }
  // Room for the line that says why the last new level failed.
  if (!problem.empty()) footer += kProblemLineHeight;
  if (!levels_) LoadLevels();
  if (parsingLevels) {
    imgui::Label("Loading...", 280);
    return;
  }
  SetupLevelRows(footer);
  if (searchSelection == SearchSelection::stages && admin) {
    imgui::Label(fmt::format("{} solutions", stageSolutions), 150);
    imgui::SameLine();
    if (downloadingSolutions_) {
      imgui::Label("Downloading...");
    } else if (stageSolutions < kEnoughSolutions && imgui::Button("Download...", 110)) {
      DownloadSolutions();
    }
  }
  if (searchSelection != SearchSelection::myLevels &&
      searchSelection != SearchSelection::showRoom) {
    return;
  }
  imgui::Space(6);
  if (creatingLevel) {
    imgui::Label("Creating your level...");
  } else if (imgui::PrimaryButton("New Level", nativeWidth_ - 30, 34)) {
    if (acceptedDisclaimer) {
      NewLevel();
    } else {
      showDisclaimer = true;
    }
  }
  if (!problem.empty()) imgui::WrappedLabel(problem, 330);
}

void LevelEditorMenu::DownloadSolutions() {
  if (!browsedStage()) return;
  downloadingSolutions_ = true;
  Game().localDB->sync().DownloadSolutionsForStage(browsedStage()->id);
  CallAfter(downloadCheck_, kDownloadCheckSeconds, Bind(this, &LevelEditorMenu::CheckDownload));
}

// The solutions come one request each; the count is taken again until all have answered.
void LevelEditorMenu::CheckDownload() {
  CheckSolutions();
  if (Http::Get().busy()) {
    CallAfter(downloadCheck_, kDownloadCheckSeconds, Bind(this, &LevelEditorMenu::CheckDownload));
    return;
  }
  downloadingSolutions_ = false;
  LevelMenuPages* pages = LevelMenuPages::instance.get();
  if (GameGlobals::levelEditorUI && pages && pages->active && pages->allStagesPage->active()) {
    pages->UpdateStagePage();
  }
}

}  // namespace scoopwell
