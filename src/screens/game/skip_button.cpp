/*
 * Runs the skip offer's motions as timed routines, each with its own handle: a slide in and out, a
 * shrink to a square and a bounce. The slide moves the outer transform, while scale, offsets and
 * switching off apply to the inner body. isShowing flips when a slide starts, not when it ends,
 * and the other calls test it to decide whether to act. Show resets the body first, so an earlier
 * shrink or bounce never carries over.
 */
#include "screens/game/skip_button.h"

#include "core/math/qb_lerp.h"
#include "data/localization_manager.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/game/game_view.h"

namespace scoopwell {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kShrinkSeconds = 1;
constexpr float kCaptionFadeSeconds = 0.5f;
constexpr float kSecondsBetweenTaps = 1.5f;
// A bounce starts this much larger than the button.
constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 1;
constexpr float kJustOutOfSight = 80;
// In pixels a frame.
constexpr float kSwipeSpeed = 1;

}  // namespace

void SkipButton::OnCreate() {
  trn->SetAnchoredY(topPos);
  startOffsetMin_ = buttonTRN->offsetMin();
  startOffsetMax_ = buttonTRN->offsetMax();
}

void SkipButton::Show() {
  Log("SkipButton:Show");
  if (isShowing || !node().activeInScene()) return;
  label->SetText(LocalizationManager::GetLocalizedValue("Skip.button", "Skip?"));
  ResetButton();
  buttonTRN->node().SetActive(true);
  StartRoutine(moving_, MoveSkipButton_CR(true));
  isShowing = true;
}

void SkipButton::Hide() {
  if (moving_.running() || !isShowing || !node().activeInScene()) return;
  StartRoutine(moving_, MoveSkipButton_CR(false));
  isShowing = false;
}

void SkipButton::HideNow() {
  // Stopped first, or a running slide could move the button again. A shrink isn't undone here; the
  // next Show does that.
  moving_.Stop();
  trn->SetAnchoredY(kJustOutOfSight);
  buttonTRN->node().SetActive(false);
  isShowing = false;
}

void SkipButton::Shrink() {
  if (shrunk_ || !isShowing || !node().activeInScene()) return;
  shrunk_ = true;
  StartRoutine(shrinking_, Shrink_CR());
}

void SkipButton::Bounce() {
  if (!isShowing || !node().activeInScene()) return;
  StartRoutine(bouncing_, Bounce_CR());
}

void SkipButton::ResetButton() {
  shrinking_.Stop();
  bouncing_.Stop();
  buttonTRN->node().SetScale(1.f);
  buttonTRN->SetOffsets(startOffsetMin_, startOffsetMax_);
  caption->alpha = 1;
  shrunk_ = false;
}

void SkipButton::SkipButtonTapped() {
  const float now = Time::Get().now();
  // A refused tap leaves lastTapTime_ alone: after a tap taken at 10 s, one at 11 s is dropped and
  // one at 11.5 s goes through.
  if (now - lastTapTime_ < kSecondsBetweenTaps) return Log("tapped skip again too quickly");
  lastTapTime_ = now;
  GameView::instance->SkipButtonTapped();
}

void SkipButton::OnDrag(const PointerEvent& event) {
  // Hide clears isShowing, so later drag events of the same swipe have no effect.
  if (event.delta.y > kSwipeSpeed) Hide();
}

Routine SkipButton::MoveSkipButton_CR(bool show) {
  // Read when the routine starts, so the slide sets out from where the button is, such as 80 after
  // HideNow.
  const float from = trn->anchoredPosition().y;
  const float to = show ? 0 : topPos;
  co_await Animate(kSlideSeconds, [&](float t) {
    trn->SetAnchoredY(QBLerp::EaseInOutCubic(from, to, t, kSlideSeconds));
  });
  if (show) co_return;
  ResetButton();
  buttonTRN->node().SetActive(false);
}

Routine SkipButton::Bounce_CR() {
  Node& body = buttonTRN->node();
  co_await Animate(kBounceSeconds, [&](float t) {
    body.SetScale(QBLerp::EaseOutBounce(kBounceScale, 1.f, t, kBounceSeconds));
  });
  body.SetScale(1.f);
}

Routine SkipButton::Shrink_CR() {
  // Adding width minus height to the left offset leaves a square: a body of 140 by 50 has its left
  // edge moved in by 90.
  const Vec2 squareOffset = startOffsetMin_ + Vec2(buttonTRN->size().x - buttonTRN->size().y, 0);
  co_await Animate(kShrinkSeconds, [&](float t) {
    buttonTRN->SetOffsets(QBLerp::EaseInOutCubic(startOffsetMin_, squareOffset, t, kShrinkSeconds),
                          startOffsetMax_);
    // The clamp holds the caption at zero for the second half of the shrink, once its own fade is
    // over.
    caption->alpha =
        QBLerp::EaseInOutCubic(1.f, 0, std::min(t, kCaptionFadeSeconds), kCaptionFadeSeconds);
  });
}

}  // namespace scoopwell
