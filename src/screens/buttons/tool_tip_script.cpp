/*
 * Waits, fades the group out, announces the removal and destroys the node. A click restarts that
 * routine with a shorter wait.
 */
#include "screens/buttons/tool_tip_script.h"

#include "core/math/qb_lerp.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace scoopwell {
namespace {

constexpr float kStaySeconds = 3;
constexpr float kStayAfterClickSeconds = 1;

}  // namespace

void ToolTipScript::OnStart() {
  group->alpha = 1;
  StartRoutine(fading_, Fade_CR(kStaySeconds));
}

void ToolTipScript::Click() { StartRoutine(fading_, Fade_CR(kStayAfterClickSeconds)); }

Routine ToolTipScript::Fade_CR(float wait) {
  co_await Seconds(wait);
  const float from = group->alpha;
  const float resumedAt = elapsedTime;
  // Clicked 0.4 s into a fade of 1 s, it has 0.6 s left and goes on from its current alpha.
  const float remaining = duration - resumedAt;
  co_await Animate(remaining, [&](float t) {
    elapsedTime = resumedAt + t;
    group->alpha = QBLerp::LinearTween(from, 0.f, t, remaining);
  });
  RemovedToolTip.Raise(*this);
  node().Destroy();
}

}  // namespace scoopwell
