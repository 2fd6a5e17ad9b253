// What the two shared dialogs have in common. Each exists once: setting it up while it is open
// replaces its texts and actions.
#pragma once

#include <string>
#include <string_view>

#include "screens/view_script.h"

namespace scoopwell {

class Button;
class Text;

class DialogView : public ViewScript {
 public:
  // Each hides the dialog and then runs its action, if there is one.
  void OKButtonTapped();
  void CancelButtonTapped();

  Text* title = nullptr;
  Text* body = nullptr;
  Image* illustrationImage = nullptr;
  // Its parent is the bar's frame.
  Image* progressBar = nullptr;
  Button* acceptButton = nullptr;
  Button* declineButton = nullptr;
  Text* acceptButtonLabel = nullptr;
  Node* scaleObject = nullptr;
  Node* popup = nullptr;

  Action acceptAction;
  Action declineAction;

 protected:
  void SetContent(std::string titleText, std::string bodyText, std::string_view illustrationName);
  Routine Bounce();
  // Keeps `popup` hidden until the dialog can be seen.
  Routine Reveal_CR();
  Routine BounceFrom_CR(float scale, float seconds);

  RoutineHandle opening_;

 private:
  // A copy, because the action may set the dialog up anew.
  void CloseAndRun(Action action);
  void ShowIllustration(std::string_view name);
};

}  // namespace scoopwell
