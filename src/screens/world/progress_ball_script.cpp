/*
 * Plays the ball's animations and sounds, and on a tap hands the start view's current level to the
 * UI manager, as that level's own button would.
 */
#include "screens/world/progress_ball_script.h"

#include "platform/ui/animator.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"
#include "screens/world/level_picker_button_script.h"

namespace scoopwell {

void ProgressBallScript::Jump() { animator->SetTrigger("Jump"); }

void ProgressBallScript::Land() {
  animator->SetTrigger("Land");
  PlayWorldSound("Land");
}

void ProgressBallScript::Tapped() {
  PlayWorldSound("Tap");
  UIManager::instance->LevelButtonTapped(StartView::instance->currentLevel);
}

}  // namespace scoopwell
