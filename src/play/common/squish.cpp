/*
 * Eases a part's scale back to 1 with a bounce, from a squish whose depth can be worked out from
 * the speed of the hit.
 */
#include "play/common/squish.h"

#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace scoopwell {

Routine SpringBack_CR(Node& part, float depth, float seconds) {
  const Vec3 squished(1 - depth, 1 + depth, 1);
  for (float t = 0; t < seconds; t += Time::Get().step()) {
    part.SetScale(QBLerp::EaseOutBounce(squished, Vec3(1), t, seconds));
    co_await NextFrame();
  }
  // The loop ends before the easing reaches its end, so the exact scale is set here.
  part.SetScale(1);
}

float SquishDepth(float speed, float hardestSpeed, float deepest) {
  // Half of `hardestSpeed` gives an eighth of `deepest`.
  return QBLerp::EaseInCubic(0, deepest, QBMath::ProgressInIntervall(speed, 0, hardestSpeed), 1);
}

}  // namespace scoopwell
