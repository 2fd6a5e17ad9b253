// LevelEditor: who may edit the open level, and the Publish page: recording the solution that
// proves a level solvable.

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "data/server/qb_post_server.h"
#include "data/sync/content_sync.h"
#include "editor/edit_mode_bridge.h"
#include "editor/level_editor.h"
#include "editor/rating/level_rating_request.h"
#include "editor/view/editor_view_script.h"
#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/base/time.h"
#include "platform/scene/routine.h"
#include "platform/ui/immediate/widgets.h"

namespace scoopwell {
namespace {

using LevelState = LocalDB::LevelState;

// The designer lifts the finger from the button before the recording starts.
constexpr float kRecordingDelay = 0.5f;
// Tints are written red, green, blue, alpha, one byte each.
constexpr unsigned kCyan = 0x00FFFFFF;
// How long the outcome of a restore stands in for the "Restore" button, in seconds.
constexpr float kRestoreNoticeTime = 30;
constexpr unsigned kGreen = 0x00FF00FF;

GameManager& Game() { return *GameManager::instance; }

// A routine, so the wait does not hold up the frame; it has to be handed to StartRoutine.
Routine StartRecordingSoon() {
  co_await Seconds(kRecordingDelay);
  Game().solutions().BeginRecordSolution();
}

}  // namespace

// Picks `editorMode` from the level's state and its creator; the first branch that fits wins. With
// `fallback`, a refusal becomes plain Play instead of a notice, except for the creator's removed
// level, which shows Deleted either way. An administrator gets past the creator test only for a
// level in review: someone else's live level is NotAllowed for them too.
void LevelEditor::PrepareForEditModeAndCheckRestrictions(bool fallback, bool alsoUpdateScene) {
  GameManager& game = Game();
  if (!game.level) return;
  // An id that is missing or not a number counts as user 0.
  const int me = ParseInt(game.localDB->user_id).value_or(0);
  const int creator = game.level->creator;
  const LevelState state = game.level->state;
  const bool admin = game.localDB->isAdmin;
  const auto orPlay = [&](EditorMode notice) { return fallback ? EditorMode::Play : notice; };
  if (state == LevelState::InReview && (me == creator || admin)) {
    editorMode = orPlay(EditorMode::InReview);
  } else if (state == LevelState::Removed && me == creator) {
    editorMode = EditorMode::Deleted;
  } else if (state == LevelState::Ready && me == creator) {
    editorMode = orPlay(EditorMode::Ready);
  } else if (me != creator) {
    editorMode = orPlay(EditorMode::NotAllowed);
    notAllowedReason = "You can not edit someone else's levels";
  } else if (state != LevelState::Live) {
    // Reached only by the creator, since the branch above took everyone else, and with InReview,
    // Removed and Ready already handled: a New level lands here. The running edit mode is ended
    // before the scene is rebuilt and begun again after it.
    editorMode = EditorMode::Edit;
    EditModeEnded(game);
    if (alsoUpdateScene) UpdateScene(false, false);
    EditModeBegan(game);
  } else {
    editorMode = orPlay(EditorMode::NotAllowed);
    notAllowedReason = "You cannot edit your level since it is live.";
  }
  // Data that the editor already holds is kept; the game's is taken only when there is none. The
  // steps from here on run for refused levels as well.
  if (!levelData) levelData = game.levelData;
  if (!levelData) return;
  levelData->appVersion = Device::Get().settings().app_version;
  if (EditorViewScript::instance) EditorViewScript::instance->UpdateGUI(levelData->bannerAd);
}

// Takes the level back to New in memory and in the local database, then passes the change to
// ChangeLevelState. The solution is deleted with it, so the designer has to record another before
// the level is Ready again.
void LevelEditor::ReopenForEditing() {
  GameManager& game = Game();
  if (!game.level) return;
  game.level->state = LevelState::New;
  game.solutions().DeleteSolution(level_id);
  game.localDB->UpdateLevelState(level_id, LevelState::New, 0);
  UpdateScene(false, false);
  EditModeBegan(game);
  editorMode = EditorMode::Edit;
  ChangeLevelState(level_id, LevelState::New);
}

// Stores the level as it was solved and marks it Ready. It does nothing if the game has meanwhile
// moved to a level other than the editor's.
void LevelEditor::FinishRecording() {
  GameManager& game = Game();
  if (!game.levelData || game.levelData->level_id != level_id || !game.level) return;
  game.localDB->UpdateLevelData(level_id, WriteLevelText(*game.levelData), 0);
  // The text has just been written in full, so a write still waiting has nothing to add.
  pendingWrite_ = false;
  game.level->state = LevelState::Ready;
  game.localDB->UpdateLevelState(level_id, LevelState::Ready, 0);
}

// Shows one of three things: a note during an upload, nothing during a recording, or else the
// prompt with its button and the last upload's problem.
void LevelEditor::SetupSubmitRow(std::string_view prompt) {
  if (isUploading) return imgui::Label("Uploading...");
  if (Game().solutions().isRecordingSolution) return;
  imgui::WrappedLabel(prompt, 300);
  imgui::BeginTinted(kGreen);
  const bool submit = imgui::Button("Submit", 200, 40);
  imgui::EndTinted();
  // Acts on the tap only after the tint is closed, so that BeginTinted and EndTinted stay paired.
  if (submit) Submit();
  if (!uploadProblem.empty()) imgui::WrappedLabel(uploadProblem, 300);
}

void LevelEditor::ShowFeedbackStats() {
  if (!levelFeedback) return;
  imgui::Label(fmt::format("Average rating: {:.2f} ({} ratings)", levelFeedback->first,
                           levelFeedback->second));
}

void LevelEditor::SetupCloneButtons(bool canClone) {
  // No value means that the server has not been asked; an empty list means that it has, with no
  // clones known so far. The list is made before the request, because this runs again on each
  // redraw and would otherwise ask each time.
  if (!clone_ids) {
    clone_ids.emplace();
    Game().localDB->sync().GetLevelClones(level_id);
  }
  std::string ids;
  for (const int id : *clone_ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
  if (canClone) {
    if (imgui::Button("Clone")) Game().localDB->sync().CloneLevel(level_id);
    imgui::SameLine();
  }
  if (cloned_from > 0) {
    imgui::Label(fmt::format("cloned from:{}", cloned_from));
    imgui::SameLine();
  }
  if (!ids.empty()) imgui::Label("Clones: " + ids, 250);
  imgui::Space(1);
}

// Replaces the empty list that SetupCloneButtons put there while it waited.
void LevelEditor::DidGetClones(const Reply& reply) {
  std::vector<int> ids;
  for (const Reply& id : reply["clones"].Items()) ids.push_back(id.Int());
  clone_ids = std::move(ids);
  cloned_from = reply["cloned_from"].Int();
}

// The designers' discussion of the level, and its feedback page.
void LevelEditor::SetupFeedbackButton() {
  if (imgui::Button("Slack...", 100)) {
    WWWFormWithChecksum form;
    form.AddField("user_id", Game().localDB->user_id);
    form.AddField("level_id", level_id);
    QBPostServer::Post(Game().localDB->server_url + "wizards/get_slack_link.php", std::move(form),
                       Bind(this, [](const Reply& reply, const WWWFormWithChecksum&) {
                         Log("Did Get Slack Link:{}", reply.Json());
                         // A link of one character or none is taken as no link.
                         const std::string link = reply["permalink"].Text();
                         if (reply.ok() && link.size() > 1) OpenWebLink(link);
                       }));
  }
  imgui::SameLine();
  LocalDB& db = *Game().localDB;
  if (imgui::Button("Feedback", 100)) {
    if (db.HasUnreadFeedback(level_id)) db.SetFeedbackIsRead(level_id);
    OpenWebLink(
        fmt::format("{}?user_id={}&level_id={}", GameGlobals::feedback_url, db.user_id, level_id));
  }
  // Players have written something that the designer has not read yet.
  if (db.HasUnreadFeedback(level_id)) {
    imgui::SameLine();
    imgui::Picture("Editor/ChatBalloon", 20, 20);
  }
}

// New and Ready return from inside the switch, so those levels get no feedback buttons; the other
// states break out and reach them below.
void LevelEditor::SetupPublishMenu() {
  const GameManager& game = Game();
  if (!game.level) return;
  const bool admin = game.localDB->isAdmin;
  // The picture that players see of the level, taken again from the board as it is now.
  const auto screenshotButton = [&] {
    if (isUploading) return imgui::Label("Uploading...");
    if (admin && imgui::Button("Upload Screenshot")) StartRoutine(UploadScreenshot());
  };
  switch (game.level->state) {
    case LevelState::New:
      // A basketball level is submitted without a recorded solution; the rest must go through the
      // recording page first.
      if (game.levelData->levelType == LevelType::basketball) {
        SetupSubmitRow("Tap Submit to upload.");
      } else {
        SetupRecordSolutionDetails();
      }
      screenshotButton();
      return;
    case LevelState::InReview:
      imgui::Label("This level is in review.");
      if (admin) {
        ShowFeedbackStats();
        screenshotButton();
        imgui::SameLine();
        if (imgui::PrimaryButton("Set Live")) ChangeLevelState(level_id, LevelState::Live);
      }
      break;
    case LevelState::Live:
      imgui::Label("This level is published.");
      if (game.level->stage_id > 0) imgui::Label(fmt::format("Stage {}", game.level->stage_id));
      imgui::Label("Difficulty: " + NameOf(static_cast<Difficulty>(game.level->difficulty)));
      screenshotButton();
      ShowFeedbackStats();
      break;
    case LevelState::Removed:
      imgui::Label("This level was not qualified.");
      ShowFeedbackStats();
      break;
    case LevelState::Ready:
      return SetupReadyToPublish();
  }
  SetupFeedbackButton();
}

// While recording: the way out, and for administrators a step back.
static void SetupRecordingRow(LevelEditor& editor) {
  GameManager& game = Game();
  SolutionControl& control = game.solutions();
  if (control.isUndoingRecording) return imgui::Label("Undoing...");
  imgui::Label("Recording...");
  imgui::SameLine();
  if (imgui::Button("Stop Recording")) {
    // The recording is ended before its solution is deleted. The Ready page shows this row too, so
    // stopping there also takes the level back to New and drops its solution.
    control.EndRecordSolution(false);
    game.level->state = LevelState::New;
    control.DeleteSolution(editor.level_id);
    game.localDB->UpdateLevelState(editor.level_id, LevelState::New, 0);
  }
  if (game.localDB->isAdmin) {
    imgui::SameLine();
    if (imgui::Button("Undo")) control.UndoRecording();
  }
}

// Looks for a stored solution when none is in memory, and asks for a recording if there is still
// none.
void LevelEditor::SetupRecordSolutionDetails() {
  SolutionControl& control = Game().solutions();
  if (!control.solution) control.LoadStoredSolution(level_id);
  if (!control.solution) {
    imgui::WrappedLabel("Record a solution and show that you can solve your level.", 300);
  }
  if (control.isRecordingSolution || control.isUndoingRecording) {
    SetupRecordingRow(*this);
  } else {
    imgui::BeginTinted(kCyan);
    const bool record = imgui::Button("Record Solution", 180);
    imgui::EndTinted();
    if (record) StartRoutine(StartRecordingSoon());
    if (Game().level->state == LevelState::New) {
      // On a narrow screen "Save" and "Restore" go on a row of their own rather than off the edge.
      constexpr float kRowWidth = 180 + 30 + 90 + 90 + 40;
      // The row needs 430: a window 400 wide puts the buttons below, one of 430 keeps them beside
      // "Record Solution".
      if (kRowWidth <= widestWindow()) imgui::SameLine(30);
      SetupSaveAndRestore();
    }
  }
  if (!uploadProblem.empty()) imgui::WrappedLabel(uploadProblem, 300);
  imgui::Space(10);
}

// What the server holds of the unfinished level: saving it there, and taking it back.
void LevelEditor::SetupSaveAndRestore() {
  // True for 30 seconds after a tap on "Restore", counted from the tap and not from the server's
  // answer.
  const bool justRestored = Time::Get().unscaledNow() - lastRestoreTime < kRestoreNoticeTime;
  const auto restoreButton = [this] {
    if (!imgui::Button("Restore", 90)) return;
    isRestoring = true;
    lastRestoreTime = Time::Get().unscaledNow();
    RestoreLevel(level_id);
  };
  // With a copy on the server the row offers only "Restore", or for a while its outcome. Without
  // one it offers "Save" as well, and the upload note takes the whole row.
  if (Game().level->uploaded) {
    if (justRestored) {
      return imgui::Label(failedRestoring ? "No saved level found." : "Level is restored.", 130);
    }
    imgui::Label("Level is saved.", 130);
    imgui::SameLine();
    return restoreButton();
  }
  if (isUploading) {
    return imgui::Label("Uploading...", 200);
  }
  if (imgui::Button("Save", 90)) {
    // Puts the last restore far in the past: at second 5 the difference is 10005, well over 30, so
    // the row says that the level is saved instead of showing an old restore notice.
    lastRestoreTime = -10000;
    SaveLevel();
  }
  imgui::SameLine();
  if (isRestoring) {
    imgui::Label("Downloading...", 130);
  } else if (failedRestoring) {
    imgui::Label("No saved level found.", 130);
  } else {
    restoreButton();
  }
}

void LevelEditor::SetupReadyToPublish() {
  SolutionControl& control = Game().solutions();
  // Without at least one recorded section the page stops here, and no Submit button is offered.
  if (!control.solution || control.solution->sectionList.empty()) {
    return imgui::Label("Solution (missing)");
  }
  imgui::Label(fmt::format("Solution ({} sections)    ", control.solution->sectionList.size()));
  if (control.isRecordingSolution || control.isUndoingRecording) {
    SetupRecordingRow(*this);
  } else if (imgui::Button("Record new solution")) {
    StartRoutine(StartRecordingSoon());
  }
  // Draws nothing while a solution is being recorded, so a level cannot be submitted halfway
  // through.
  SetupSubmitRow(
      "Your level is ready. Tap Submit to upload the level and share it with other players.");
  imgui::Space(10);
}

}  // namespace scoopwell
