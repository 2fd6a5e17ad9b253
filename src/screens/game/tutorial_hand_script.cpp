/*
 * Plays a pressing and releasing hand by swapping two pictures, with one routine handle for both
 * gestures so that a caller can still them together. Move takes a place on the board and
 * UpdateHand one on the screen; neither shows the hand or touches a running gesture. In the
 * pressed-only mode a press appears open before it closes, and a release fades out and hides.
 */
#include "screens/game/tutorial_hand_script.h"

#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kPressDelay = 0.1f;
constexpr float kFadeSeconds = 0.5f;

// An administrator can have the hand come and go with the pointer's button.
bool ShowsOnlyWhilePressed() { return AdminSettingsView::instance->tutHand == TutHand::Pressed; }

}  // namespace

void TutorialHandScript::OnStart() {
  hand->SetPicture(hand1);
  hand->node().SetScale(GameGlobals::handScale);
  Hide();
}

void TutorialHandScript::Show() { handTRN->node().SetActive(true); }

void TutorialHandScript::Show(Vec3 startPosIn, Vec3 endPosIn) {
  startPos = startPosIn;
  endPos = endPosIn;
  gesture_.Stop();
}

void TutorialHandScript::Hide() {
  handTRN->node().SetActive(false);
  // Otherwise a press still waiting out its delay could go on to change the picture of a hidden
  // hand.
  gesture_.Stop();
}

void TutorialHandScript::Move(Vec3 boardPosition) {
  handTRN->SetAnchoredPosition(UIManager::instance->BoardToCanvas(boardPosition));
}

void TutorialHandScript::Press() { StartRoutine(gesture_, Press_CR()); }

void TutorialHandScript::Release() { StartRoutine(gesture_, Release_CR()); }

void TutorialHandScript::UpdateHand(Vec2 screenPosition, bool grabbed) {
  hand->SetPicture(grabbed ? hand2 : hand1);
  handTRN->node().SetPosition2D(screenPosition);
}

Routine TutorialHandScript::Press_CR() {
  // A faded release leaves the colour's alpha at zero, so without this the next press would be
  // invisible.
  hand->color = kWhite;
  hand->SetPicture(hand1);
  Show();
  if (ShowsOnlyWhilePressed()) co_await Seconds(kPressDelay);
  hand->SetPicture(hand2);
}

Routine TutorialHandScript::Release_CR() {
  hand->SetPicture(hand1);
  // In the other mode the hand stays on view, open, between strokes.
  if (!ShowsOnlyWhilePressed()) co_return;
  co_await Animate(kFadeSeconds,
                   [&](float t) { hand->color.a = QBLerp::EaseInCubic(1.f, 0, t, kFadeSeconds); });
  Hide();
}

}  // namespace scoopwell
