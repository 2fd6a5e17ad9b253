/*
 * Parks the tab at a hidden x, then eases it to the shown one in a routine held by `sliding_`.
 */
#include "screens/buttons/slide_in_tab.h"

#include "core/math/qb_lerp.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

constexpr float kHiddenX = -88;
constexpr float kShownX = -8;

}  // namespace

void SlideInTab::OnCreate() { rTRN->SetAnchoredX(kHiddenX); }

void SlideInTab::SlideIn(float duration) { StartRoutine(sliding_, ShowCR(duration)); }

Routine SlideInTab::ShowCR(float duration) {
  if (duration > 0) {
    co_await Animate(duration, [&](float t) {
      rTRN->SetAnchoredX(QBLerp::EaseOutCubic(kHiddenX, kShownX, t, duration));
    });
  }
  // Follows a slide too; the line below then sets the exact end position.
  co_await EndOfFrame();
  rTRN->SetAnchoredX(kShownX);
}

}  // namespace scoopwell
