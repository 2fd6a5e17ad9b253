// The designer menu's second form: pages of canvas controls, for when the immediate-mode window
// is switched off (`GameGlobals::levelEditorUI`). It holds no state of its own: the sign-in, the
// disclaimer and the lists are the `LevelEditorMenu`'s.
#pragma once

#include <vector>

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
  // The rows of the list that the menu has read, with marks for solved levels and unread comments.
  void ShowLevels();

  void ToggleDisclaimer(bool ticked);
  void AcceptButtonTapped();
  void SubmitLogin();
  void NewLevelButtonTapped();
  void MyLevelsButtonTapped();
  void ShowroomButtonTapped();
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
  ButtonScript* myLevelsButton = nullptr;
  ButtonScript* showroomButton = nullptr;
  // The rows of the list in view.
  Node* list = nullptr;

 private:
  void ShowOnly(Node* page);
};

void BuildLevelMenuPages(Node& node);

}  // namespace scoopwell
