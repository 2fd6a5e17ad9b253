// The designer's way into the level editor: an update notice when the app is too old, a one-time
// content disclaimer, the sign-in by e-mail and password, the designer's own levels, and "New
// Level", which makes a level on the server and opens it in the editor. Shown in the
// `levelEditorMenuView` screen state; one per game scene.
#pragma once

#include <string>
#include <vector>

#include "data/db/rows.h"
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
      "with no claim of compensation or intellectuall property rights from the users of the "
      "editor.";

  void Show();
  void Hide();

  void NewLevel();
  void SubmitLogin();
  void OpenLevel(int level_id);
  // The sign-in page's explanation, with the current user id.
  std::string LoginDescription() const;

  // One row of the current list, with the day above it when the day changes.
  struct Row {
    int level_id = 0;
    std::string text;
    std::string heading;
  };
  std::vector<Row> ListRows();
  // The lists read the database again at the next pass.
  void DidSyncMyLevels() { listStale_ = true; }
  void DidSyncShowroom() { listStale_ = true; }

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
  // Administrators' tabs: the levels of a stage, and one level by its id.
  void SetupStagePicker();
  void SetupSearch();
  void HandleSearchLevel();
  void DidLogin(const Reply& reply, const WWWFormWithChecksum& form);
  void LoginFailed();
  void DidCreateLevel(const Reply& reply, const WWWForm& form);

  int includeMyPublished_ = 1;
  int picker_id_ = -1;
  std::vector<rows::Stage> stageList_;
  int stage_index_ = 0;
  std::string input_level_id_;
  float nativeWidth_ = 375;
  float nativeHeight_ = 667;
  bool listStale_ = true;
  std::vector<rows::Level> levels_;
};

}  // namespace scoopwell
