// The designer's way into the level editor: an update notice when the app is too old, a one-time
// content disclaimer, the sign-in by e-mail and password, the designer's own levels, and "New
// Level", which makes a level on the server and opens it in the editor. Shown in the
// `levelEditorMenuView` screen state; one per game scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/db/rows.h"
#include "platform/scene/routine.h"
#include "platform/ui/immediate/immediate_gui.h"

namespace scoopwell {

class Reply;
class WWWForm;
class WWWFormWithChecksum;

class LevelEditorMenu : public ImmediateGui {
 public:
  static inline Ref<LevelEditorMenu> instance;

  static constexpr std::string_view kDisclaimer =
      "I accept that all content created with this will be the property of Quillbrook Studio "
      "with no claim of compensation or intellectual property rights from the users of the "
      "editor.";

  void Show();
  void Hide();

  void NewLevel();
  void SubmitLogin();
  void OpenLevel(int level_id);
  // The sign-in page's explanation, with the current user id.
  std::string LoginDescription() const;

  // One row of a list, as the designer reads it.
  struct LevelInfo {
    int level_id = 0;
    // "3.", the place in the list.
    std::string numberField;
    rows::LevelState state = rows::LevelState::New;
    // "Editing", "In review", the level's name once it is live...
    std::string stateString;
    std::string creator;
    std::string last_change;
    // By this player.
    bool solved = false;
    // The change, in the designer's own time: "2026-01-15" and "13:05".
    std::string dayString;
    std::string timeString;
    std::string difficulty;
  };
  // Reads the current tab's list again and starts turning it into rows.
  void LoadLevels();
  // Starts over when it is under way. The rows come a frame at a time, twenty to a frame.
  void ParseLevels();
  void StopParsing();
  // The rows of the list, once `parsingLevels` is over.
  const std::vector<LevelInfo>& levelInfoList() const { return levelInfoList_; }
  bool parsingLevels = false;
  // Of the browsed stage's levels, how many have a solution on this device. Below this many, the
  // missing ones may be fetched.
  int stageSolutions = 0;
  static constexpr int kEnoughSolutions = 20;
  // Asks for the browsed stage's missing solutions, and counts them again until all have come.
  void DownloadSolutions();
  bool downloadingSolutions() const { return downloadingSolutions_; }
  void CheckSolutions();
  // The lists read the database again: the window's at its next pass, the canvas list at once.
  void DidSyncMyLevels() { ForgetLevels(); }
  void DidSyncShowroom() { ForgetLevels(); }
  // The canvas pages' way through the stages of a picker, and to a level by its id.
  int pickerID() const { return picker_id_; }
  const std::vector<rows::Stage>& stages() const { return stageList_; }
  int stageIndex() const { return stage_index_; }
  // Reads the picker's stages again. The browsed stage keeps its place, within the list.
  void BrowsePicker(int picker_id);
  void BrowseStage(int index);
  // The rows of that id on this device; a text that is no whole number finds none.
  void FindLocalLevel(std::string text);

  // A day as a list heading: "Today", "Yesterday" (as they were when the menu opened) or the date.
  std::string DayHeading(const std::string& day) const;

  // The lists of the menu's tabs.
  enum class SearchSelection { myLevels, showRoom, stages, advanced };
  SearchSelection searchSelection = SearchSelection::myLevels;

  void OnCreate() override;

  bool menuEnabled = false;
  bool updateAvailable = false;
  bool acceptedDisclaimer = false;
  bool showDisclaimer = false;
  std::string username;
  // Only ever in memory, and only until the sign-in is sent.
  std::string password;
  bool loggingIn = false;
  bool creatingLevel = false;
  // Why the last sign-in or new level failed; empty when it did not.
  std::string problem;

 protected:
  void Build() override;

 private:
  void SetupWindowRect();
  void ShowLogin();
  void ShowDisclaimerPage();
  void SetupLevelMenu();
  // The canvas form follows the sign-in.
  void RefreshPages();
  // ...and the making of a new level.
  void ShowNewLevelState();
  // Administrators' tabs: the levels of a stage, and one level by its id.
  void SetupStagePicker();
  void SetupSearch();
  void HandleSearchLevel();
  void LevelDownloaded(int level_id, bool success);
  void ForgetLevels();
  Routine ParseLevels_CR();
  // Counts the stage's solutions again while their download is under way.
  void CheckDownload();
  // The scrolled rows, only those in view drawn.
  void SetupLevelRows(float offset);
  void DrawLevelRow(const LevelInfo& info, float x, float y);
  // The stage whose levels the All Stages tab shows; none while there is none.
  const rows::Stage* browsedStage() const;
  void DidLogin(const Reply& reply, const WWWFormWithChecksum& form);
  void LoginFailed();
  void DidCreateLevel(const Reply& reply, const WWWForm& form);
  void CreatingLevelFailed();

  int includeMyPublished_ = 1;
  int picker_id_ = -1;
  std::vector<rows::Stage> stageList_;
  int stage_index_ = 0;
  std::string input_level_id_;
  float nativeWidth_ = 375;
  float nativeHeight_ = 667;
  // None when the list is to be read again.
  std::optional<std::vector<rows::Level>> levels_;
  std::vector<LevelInfo> levelInfoList_;
  RoutineHandle parsing_;
  RoutineHandle downloadCheck_;
  bool downloadingSolutions_ = false;
  // The finger moved since it went down: it scrolls the list and opens no row.
  bool dragged_ = false;
  int stage_id_ = 1;
  std::string today_;
  std::string yesterday_;
};

}  // namespace scoopwell
