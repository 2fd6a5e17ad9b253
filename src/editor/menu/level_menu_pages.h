// The designer menu's second form: pages of canvas controls, for when the immediate-mode window
// is switched off (`GameGlobals::levelEditorUI`). It holds no state of its own: the sign-in, the
// disclaimer and the lists are the `LevelEditorMenu`'s.
#pragma once

#include <vector>

#include "editor/menu/level_editor_menu.h"
#include "screens/view_script.h"

namespace scoopwell {

class ButtonScript;
class InputField;
class Text;
class Toggle;

class LevelMenuPages : public ViewScript {
 public:
  static inline Ref<LevelMenuPages> instance;

  // The first page that applies: the update notice, the disclaimer, the sign-in, the lists.
  void ShowCurrentPage();
  void ShowDisclaimer();
  void ShowLoginPage();
  void SetupLevelMenuPage();
  // The new-level buttons wait while a level is being made, and the line under the list says why
  // the last one failed.
  void ShowNewLevelState();
  // The rows of the list that the menu has read, with marks for solved levels and unread comments.
  void ShowLevels();

  void ToggleDisclaimer(bool ticked);
  void AcceptButtonTapped();
  void SubmitLogin();
  void NewLevelButtonTapped();
  void MyLevelsButtonTapped();
  void ShowroomButtonTapped();
  void AllStagesButtonTapped();
  void AdminButtonTapped();
  void SearchButtonTapped();
  // The browsed stage's name, its levels and whether its solutions need fetching.
  void UpdateStagePage();
  // 1 the main stages, 2 the insane ones.
  void StageButtonTapped(int picker_id);
  using ViewScript::StageButtonTapped;
  void StageForwardButtonTapped();
  void StageBackButtonTapped();
  // Ten stages on, or to the last.
  void StageFastForwardButtonTapped();
  void DownloadButtonTapped();
  void BackButtonTapped() override;

  void OnCreate() override;

  Node* updatePage = nullptr;
  Node* disclaimerPage = nullptr;
  Node* loginPage = nullptr;
  Node* levelMenuPage = nullptr;
  Text* updateLabel = nullptr;
  Text* loginDescription = nullptr;
  Text* problemLabel = nullptr;
  ButtonScript* loginButton = nullptr;
  ButtonScript* acceptButton = nullptr;
  Toggle* disclaimerButton = nullptr;
  InputField* usernameField = nullptr;
  InputField* passwordField = nullptr;
  // One page for each tab, with its own list. The one in view holds `activeLayout`.
  Node* myLevelsPage = nullptr;
  Node* showroomPage = nullptr;
  Node* allStagesPage = nullptr;
  Node* adminPage = nullptr;
  Node* myLevelsLayout = nullptr;
  Node* showroomLayout = nullptr;
  Node* allStagesLayout = nullptr;
  Node* adminLayout = nullptr;
  Node* activeLayout = nullptr;
  ButtonScript* myLevelsButton = nullptr;
  ButtonScript* showroomButton = nullptr;
  ButtonScript* allStagesButton = nullptr;
  ButtonScript* adminButton = nullptr;
  ButtonScript* downloadButton = nullptr;
  ButtonScript* defaultStageButton = nullptr;
  ButtonScript* insaneStageButton = nullptr;
  Text* stageNameLabel = nullptr;
  Text* downloadLabel = nullptr;
  InputField* inputLevelField = nullptr;
  // Those of the designer's own list and of the showroom.
  std::vector<ButtonScript*> newLevelButtons;
  std::vector<Text*> newLevelProblemLabels;

 private:
  void ShowOnly(Node* page);
  void ShowTab(LevelEditorMenu::SearchSelection tab);
  // Every row of the list, and a heading for each day in the showroom.
  void AddRows();
};

void BuildLevelMenuPages(Node& node);

}  // namespace scoopwell
