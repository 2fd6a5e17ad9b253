/*
 * Changes icon and label at once and lets knob and track colour follow in a short slide.
 */
#include "screens/settings/switch_button.h"

#include "core/math/qb_lerp.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kSlideSeconds = 0.18f;

}  // namespace

void SwitchButton::Show(bool on, std::string text) {
  on_ = on;
  icon->SetPicture(on ? onPicture : offPicture);
  label->SetText(std::move(text));
  StartRoutine(sliding_, Slide_CR());
}

// Share 0 puts the knob at -travel, 0.5 in the middle and 1 at +travel.
void SwitchButton::Place(float share) {
  share_ = share;
  knob->SetAnchoredX(travel * (2 * share - 1));
  track->color = Mix(offColor, onColor, share);
}

Routine SwitchButton::Slide_CR() {
  // Starting from the present share, a tap during a slide turns the knob round without a jump.
  const float from = share_;
  co_await Animate(kSlideSeconds,
                   [&](float t) { Place(QBLerp::EaseOutCubic(from, on_, t, kSlideSeconds)); });
}

}  // namespace scoopwell
