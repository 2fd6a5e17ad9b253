// Stage folders, with their levels and solutions.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/model/authored_level.h"
#include "core/model/level_text.h"
#include "core/solution/solution_text.h"
#include "core/solution/string_compressor.h"
#include "data/db/app_version.h"
#include "data/db/rows.h"
#include "pack/content_file.h"
#include "pack/pack.h"
#include "platform/base/date_time.h"
#include "platform/base/parse.h"
#include "platform/storage/database.h"

namespace scoopwell::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kStageFile = "stage.json";

// Tests "main" and "insane" first, so the last check accepts only "none", and a misspelt name is
// an error instead of a stage without a picker.
int PickerNamed(const std::string& name) {
  if (name == "main") return rows::Stage::kMainPicker;
  if (name == "insane") return rows::Stage::kInsanePicker;
  Require(name == "none", fmt::format("\"{}\" is no picker", name));
  return rows::Stage::kNoPicker;
}

// Never empty: the stage world shows a stage without data as "coming soon".
std::string StageData(const json& stage) {
  // Both keys are written even when stage.json leaves them out. The default date goes through the
  // same check as a given one, so kNeverSynced must stay a date that DateTime can parse.
  const std::string date = stage.value("release_date", std::string(rows::kNeverSynced));
  const std::string version = stage.value("required_app_version", "");
  Require(DateTime::Parse(date).has_value(), fmt::format("\"{}\" is no date", date));
  // An empty version skips the parser, which is how a stage does without one.
  Require(version.empty() || ParseAppVersion(version),
          fmt::format("\"{}\" is no version", version));
  return json{{"release_date", date}, {"required_app_version", version}}.dump();
}

// Answers with the stage's id.
int AddStage(const json& stage, float order, Database& database) {
  // Most of these keys have defaults below, so a misspelt one would otherwise go unnoticed.
  RequireKnownKeys(stage, {"id", "title", "picker", "theme_index", "release_date",
                           "required_app_version", "required_score_to_unlock"});
  const int id = stage.at("id");
  // Such ids only group levels that belong to no stage.
  if (id <= 0) return id;
  Require(!database.QueryValue<int>("SELECT id FROM Stage WHERE id = ?", id),
          fmt::format("another stage has the id {}", id));
  // With only the id 7 and a title, a stage gets theme 7, a required score of 0 and the main
  // picker. The title has no default: at() throws when it is missing.
  database.Insert(
      rows::Stage{.id = id,
                  .title = stage.at("title"),
                  .last_change = std::string(rows::kNeverSynced),
                  .state = rows::LevelState::Live,
                  .theme_index = stage.value("theme_index", id),
                  .stagedata = StageData(stage),
                  .required_score_to_unlock = stage.value("required_score_to_unlock", 0),
                  .picker_id = PickerNamed(stage.value("picker", "main")),
                  .sort_order = order});
  return id;
}

// Answers with the level's id.
int AddLevel(const std::string& text, int stage, float order, Database& database) {
  // The result is a level or the reason why there is none, so the null check has to come before
  // level_id is read.
  const auto [level, problem] = ReadAuthoredLevel(text);
  Require(level != nullptr, problem);
  const int id = level->level_id;
  // The server's upload handler reads level id 0 as a request for a new level, so no packaged
  // level may use it.
  Require(id > 0, "the level needs a level_id above 0");
  Require(!database.QueryValue<int>("SELECT id FROM Level WHERE id = ?", id),
          fmt::format("another level has the id {}", id));
  // The count must match exactly: a level with 12 soil cells is refused with 11 items and with 13.
  Require(std::ssize(level->soilItems) == level->soilCellCount(),
          fmt::format("the sand needs {} cells", level->soilCellCount()));
  // The stored leveldata is written anew from the parsed level, so it need not match the source
  // file's text. A creator that is no number is stored as 0.
  database.Insert(rows::Level{.id = id,
                              .stage_id = stage,
                              .sort_order = order,
                              .creator = ParseInt(level->creator).value_or(0),
                              .last_change = std::string(rows::kNeverSynced),
                              .state = rows::LevelState::Live,
                              .leveldata = WriteLevelText(*level),
                              .uploaded = 1,
                              .difficulty = level->difficulty});
  return id;
}

// Decodes the recording and writes it again, so the row has one compressed form whatever the
// file's layout. It needs no check for a second solution: AddLevels calls it at most once for a
// level, after AddLevel has refused a repeated id.
void AddSolution(const std::string& text, int level, Database& database) {
  const std::optional<Solution> solution = DecodeSolutionFromJsonString(Trim(text));
  Require(solution && !solution->sectionList.empty(), "this is no solution");
  database.Insert(rows::LevelSolution{
      .level_id = level,
      .solution = StringCompressor::CompressString(WriteSolutionText(*solution)),
      .last_change = std::string(rows::kNeverSynced),
      .uploaded = 1});
}

fs::path Beside(fs::path file, const char* extension) { return file.replace_extension(extension); }

// Stores each .json file as a level and its solution straight after it, since the solution's row
// needs the level's id. Strokes are only checked for a level beside them, not read. A companion
// left behind when its level is renamed is therefore an error.
void AddLevels(const fs::path& folder, int stage, Database& database) {
  float order = 0;
  for (const fs::path& file : EntriesOf(folder)) {
    if (file.filename() == kStageFile) continue;
    if (file.extension() == ".strokes" || file.extension() == ".solution") {
      if (!fs::exists(Beside(file, ".json"))) throw ContentError(file, "has no level beside it");
      continue;
    }
    if (file.extension() != ".json") throw ContentError(file, "is no level, strokes or solution");

    int level = 0;
    // The order rises only for levels. If the folder lists 1.json, 1.solution and 2.json, the two
    // levels get 1 and 2.
    WithText(file,
             [&](const std::string& text) { level = AddLevel(text, stage, ++order, database); });
    if (const fs::path solution = Beside(file, ".solution"); fs::exists(solution)) {
      WithText(solution, [&](const std::string& text) { AddSolution(text, level, database); });
    }
  }
}

}  // namespace

// Reads a folder's stage.json before its levels, because they carry the stage's id. The order also
// rises for a folder whose id is 0 or less and which adds no stage row: ids 5, -1 and 6 in that
// sequence leave stage 5 at 1 and stage 6 at 3.
void AddStages(const fs::path& folder, Database& database) {
  float order = 0;
  for (const fs::path& stageFolder : EntriesOf(folder)) {
    int id = 0;
    WithJson(stageFolder / kStageFile,
             [&](const json& stage) { id = AddStage(stage, ++order, database); });
    AddLevels(stageFolder, id, database);
  }
}

}  // namespace scoopwell::pack
