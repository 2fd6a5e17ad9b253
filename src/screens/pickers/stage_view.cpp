/*
 * Passes the screen's showing, hiding and unlocking on to its picker, and decides when the
 * picker's sections have to be made anew.
 */
#include "screens/pickers/stage_view.h"

#include <utility>

#include "screens/pickers/stage_picker.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void StageView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void StageView::Show() {
  ViewScript::Show();
  // On the first showing `didSetup_` is still false, so `IsOutdated` isn't asked before `Init` has
  // run.
  if (std::exchange(didSetup_, true) && !stagePicker->IsOutdated()) {
    return stagePicker->ShowCurrent();
  }
  stagePicker->Init();
  stagePicker->Setup(0);
}

void StageView::Hide() {
  ViewScript::Hide();
  stagePicker->Hide();
}

void StageView::HomeButtonTapped() { UIManager::StateDidChange(GameState::mainView); }

void StageView::Unlock(int stageID) {
  ViewScript::Show();
  stagePicker->Init();
  stagePicker->Unlock(stageID);
}

}  // namespace scoopwell
