// LevelEditor: sending the level to the server: saving it unfinished, submitting it with its
// solution and picture, and changing its state.

#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "core/solution/solution_control.h"
#include "core/solution/solution_text.h"
#include "core/solution/string_compressor.h"
#include "data/local_db.h"
#include "data/server/qb_post_server.h"
#include "data/sync/content_sync.h"
#include "editor/edit_mode_bridge.h"
#include "editor/level_editor.h"
#include "editor/uploads/screenshot.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/renderer.h"
#include "platform/scene/routine.h"
#include "platform/storage/preferences.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;

constexpr char kUploadPath[] = "wizards/upload_level.php";

GameManager& Game() { return *GameManager::instance; }

// The fields that every upload of a level begins with.
WWWForm LevelForm(const LevelData& level, std::string_view screenshot) {
  // A level without a solution sends both solution fields as empty text; the compressor is not
  // called for it.
  GameManager& game = Game();
  const std::string& user = game.localDB->user_id;
  const SolutionControl& control = game.solutions();
  const std::string solution = control.solution ? WriteSolutionText(*control.solution) : "";
  WWWForm form;
  form.AddField("frameCount", static_cast<int>(Time::Get().frame()));
  form.AddField("user_id", user);
  // SaveLevel passes no picture, and a capture without pixels encodes to nothing; in both cases
  // the field is left out rather than sent empty.
  if (!screenshot.empty()) {
    form.AddBinaryData("screenshot", std::string(screenshot), "level.jpg", "image/jpg");
  }
  form.AddField("leveldata", WriteLevelText(level));
  form.AddField("solution", solution);
  form.AddField("solution_zip", solution.empty() ? "" : StringCompressor::CompressString(solution));
  form.AddField("level_id", level.level_id);
  form.AddField("user_id", user);
  return form;
}

}  // namespace

// The callers set isUploading before they come here, and both ways out clear it: DidUploadLevel
// when a reply comes, the second handler when the request fails. A new way out has to clear it
// too.
void LevelEditor::PostUpload(WWWForm form) {
  QBPostServerNoChksum::Post(Game().localDB->server_url + kUploadPath, std::move(form),
                             Bind(this, &LevelEditor::DidUploadLevel),
                             Bind(this, [this](const WebRequest&, const WWWForm&) {
                               isUploading = false;
                               uploadProblem =
                                   "The upload did not reach the server. Please try again.";
                             }));
}

void LevelEditor::SaveLevel() {
  isUploading = true;
  uploadProblem.clear();
  WWWForm form = LevelForm(*Game().levelData, "");
  // This field marks a plain save. UploadLevel sends the level type in its place, along with the
  // picture.
  form.AddField("new_state", 0);
  PostUpload(std::move(form));
}

// Runs over several frames: it raises isTakingScreenshot, lets one frame end, asks for another and
// captures that one. The form is built only after both waits, so it holds the level as it stands
// at the capture, not as it was when the routine began.
Routine LevelEditor::UploadLevel() {
  isUploading = true;
  uploadProblem.clear();
  Log("UploadLevel");
  isTakingScreenshot = true;
  // This frame's window is on the screen already; the next one is drawn without it.
  co_await EndOfFrame();
  Renderer::Get().frameWanted = true;
  co_await EndOfFrame();
  // Has to follow the second wait. A capture after the first would still show the editor's window.
  const std::string screenshot = EncodeScreenshot(Renderer::Get().Capture());
  GameManager& game = Game();
  WWWForm form = LevelForm(*game.levelData, screenshot);
  form.AddField("minigame", static_cast<int>(game.levelData->levelType));
  Log("TakeScreenshotC");
  PostUpload(std::move(form));
  // Lowered once the picture is taken, without waiting for the server; isUploading stays up until
  // the answer. The editor's view keeps its banner band hidden for as long as this flag is set.
  isTakingScreenshot = false;
}

// Takes the picture over the same two frames as UploadLevel, but sends it alone, with the level's
// id and without the level's text or solution. The stored level and its state are left untouched.
Routine LevelEditor::UploadScreenshot() {
  isUploading = true;
  uploadProblem.clear();
  Log("UploadScreenshot");
  isTakingScreenshot = true;
  co_await EndOfFrame();
  Renderer::Get().frameWanted = true;
  co_await EndOfFrame();
  GameManager& game = Game();
  WWWForm form;
  form.AddField("frameCount", static_cast<int>(Time::Get().frame()));
  form.AddField("user_id", game.localDB->user_id);
  form.AddField("level_id", level_id);
  form.AddField("user_id", game.localDB->user_id);
  form.AddBinaryData("screenshot", EncodeScreenshot(Renderer::Get().Capture()), "level.jpg",
                     "image/jpg");
  // Both outcomes clear isUploading through DidUploadScreenshot; a failed request also leaves a
  // message for the designer.
  QBPostServerNoChksum::Post(
      game.localDB->server_url + "wizards/upload_screenshot.php", std::move(form),
      Bind(this, [this](const Reply&, const WWWForm&) { DidUploadScreenshot(); }),
      Bind(this, [this](const WebRequest&, const WWWForm&) {
        DidUploadScreenshot();
        uploadProblem = "The picture did not reach the server. Please try again.";
      }));
  isTakingScreenshot = false;
}

void LevelEditor::DidUploadScreenshot() { isUploading = false; }

// Takes the server's word for the level's new state. An error field that is null or 0 counts as
// success; otherwise the function leaves before it touches the database.
void LevelEditor::DidUploadLevel(const Reply& reply, const WWWForm&) {
  GameManager& game = Game();
  isUploading = false;
  // An error changes nothing: the level stays as the designer left it, ready to send again.
  if (!reply["error"].isNull() && reply["error"].Int(-1) != 0) {
    uploadProblem = "The server refused the upload. Please try again.";
    return;
  }
  const int uploaded = reply["level_id"].Int();
  // The designer may have moved to another level while the upload was under way. The state is then
  // left alone, and only the time of the last change below is stored, under the id from the reply.
  if (game.levelData && uploaded == game.levelData->level_id) {
    Log("Did upload level:{}", reply.Json());
    const auto state = static_cast<LevelState>(reply["state"].Int());
    game.localDB->UpdateLevelState(uploaded, state, 1);
    // The open level's row is held in memory apart from the database, so it needs the same change,
    // and only if it is the same level.
    if (game.level && game.level->id == uploaded) {
      game.level->state = state;
      game.level->uploaded = 1;
    }
  }
  game.localDB->UpdateLevelLastChange(uploaded, reply["last_change"].Text());
}

void LevelEditor::FetchLevelFeedback() {
  // Cleared before the request, so that the numbers of an earlier level are not taken for this
  // one's while the reply is awaited, or when there is no open level to ask about.
  levelFeedback.reset();
  feedbackRequested_ = true;
  GameManager& game = Game();
  if (!game.level) return;
  WWWFormWithChecksum form;
  // The id of the level's creator, where the other requests here send that of the current user.
  form.AddField("user_id", game.level->creator);
  form.AddField("level_id", game.level->id);
  QBPostServer::Post(game.localDB->server_url + "wizards/get_level_feedback_stats.php",
                     std::move(form), Bind(this, &LevelEditor::DidFetchLevelFeedback));
}

void LevelEditor::DidFetchLevelFeedback(const Reply& reply, const WWWFormWithChecksum&) {
  // A failed reply leaves the feedback empty, as FetchLevelFeedback made it.
  if (!reply.ok()) return;
  const std::optional<float> average = reply["avg_rating"].AsFloat();
  const std::optional<int> count = reply["sum_rating"].AsInt();
  // Without its numbers the reply says nothing of the ratings, and a made-up 0 would mislead.
  if (!average || !count) {
    LogWarning("The rating statistics came without their numbers: {}", reply.Json());
    return;
  }
  // The average comes first, the count second.
  levelFeedback = std::pair(*average, *count);
}

// Asks the server for its copy of one level. The reply and the failed request both clear
// isRestoring; the failure also sets failedRestoring and a message, and changes nothing stored.
void LevelEditor::RestoreLevel(int id) {
  WWWFormWithChecksum form;
  form.AddField("user_id", Game().localDB->user_id);
  // Older than any level, so that the server always sends its copy.
  form.AddField("last_level_change", "2019-03-01 00:00:00");
  form.AddField("level_id", id);
  QBPostServer::Post(Game().localDB->server_url + "wizards/get_specific_level.php", std::move(form),
                     Bind(this, &LevelEditor::RestoreLevelSucceeded),
                     Bind(this, [this](const WebRequest&, const WWWFormWithChecksum&) {
                       isRestoring = false;
                       failedRestoring = true;
                       uploadProblem = "The server could not be reached. Please try again.";
                     }));
}

// Stores each usable copy from the reply and then puts the level on the board anew. The order
// matters: the rows are written first, then the pending write is dropped, and only then does the
// game switch.
void LevelEditor::RestoreLevelSucceeded(const Reply& reply, const WWWFormWithChecksum&) {
  isRestoring = false;
  if (!reply.ok()) {
    failedRestoring = true;
    return;
  }
  GameManager& game = Game();
  Log("levels downloaded:{}", reply["levels"].size());
  bool restored = false;
  for (const Reply& entry : reply["levels"].Items()) {
    // Parsed only to check the copy; the row below stores the text just as the server sent it.
    const auto level = ReadLevelText(entry["leveldata"].Text());
    // An empty copy would wipe out the designer's work.
    if (!level || level->ballItems.empty() || level->obstacles.empty()) continue;
    // Marked as uploaded, because the row now holds what the server has.
    LocalDB::Level row{.id = entry["id"].Int(),
                       .stage_id = entry["stage_id"].Int(),
                       .sort_order = static_cast<float>(entry["sort_order"].Int()),
                       .creator = entry["creator"].Int(),
                       .last_change = entry["last_change"].Text(),
                       .state = static_cast<LevelState>(entry["state"].Int()),
                       .leveldata = entry["leveldata"].Text(),
                       .uploaded = 1,
                       .difficulty = entry["difficulty"].Int()};
    game.localDB->UpdateLevel(row);
    restored = true;
  }
  // One usable copy is enough: of three entries with two unreadable, the restore still counts as
  // done. With none, the function stops here and the board keeps the designer's level.
  failedRestoring = !restored;
  if (!restored) return;
  // The copy on the board gives way to the server's.
  pendingWrite_ = false;
  game.SwitchToLevel(level_id, true);
  if (editorMode == EditorMode::Edit) {
    EditModeBegan(game);
  }
}

// Brings the scene up to date and stamps the app's version before the routine starts, as the
// routine later turns this same level data into the text it sends.
void LevelEditor::Submit() {
  UpdateScene(true, false);
  Game().levelData->appVersion = Device::Get().settings().app_version;
  StartRoutine(UploadLevel());
}

// Changes nothing on the device itself. The new state is stored only when DidChangeLevelState gets
// a good reply, so until then the level keeps its old one.
void LevelEditor::ChangeLevelState(int id, LevelState newState) {
  WWWFormWithChecksum form;
  form.AddField("user_id", Game().localDB->user_id);
  form.AddField("level_id", id);
  form.AddField("state", static_cast<int>(newState));
  QBPostServer::Post(Game().localDB->server_url + "wizards/change_level_state.php", std::move(form),
                     Bind(this, &LevelEditor::DidChangeLevelState));
}

void LevelEditor::DidChangeLevelState(const Reply& reply, const WWWFormWithChecksum&) {
  if (!reply.ok()) return;
  GameManager& game = Game();
  // Keeps the server's own time of the last sync, not the device's clock.
  Preferences::Get().SetString("my_levels", reply["last_sync"].Text());
  const int id = reply["level_id"].Int();
  // The state comes from the reply, not from the request, so the database follows what the server
  // decided.
  const auto state = static_cast<LevelState>(reply["state"].Int());
  game.localDB->UpdateLevelState(id, state, 1);
  if (game.level && game.level->id == id) {
    game.level->state = state;
    // The server stamped the change; the stored row takes its time and content from there.
    game.localDB->sync().ReloadLevel(id);
  }
}

}  // namespace scoopwell
