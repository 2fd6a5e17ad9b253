// Holds its node upright in the world, whatever it hangs under, and lets it spin, rock and pulse.
#pragma once

#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace scoopwell {

class SwayScript : public Component {
 public:
  struct Motion {
    // Degrees a second.
    float spin = 0;
    // In each beat it turns this many degrees to either side, and grows and shrinks by this share.
    float rock = 0;
    float pulse = 0;
    float beatsPerSecond = 2;
  };

  explicit SwayScript(Motion motion) : motion_(motion) {}

  void OnLateFrame() override {
    age_ += Time::Get().delta();
    const float beat = QBMath::Sin(360 * motion_.beatsPerSecond * age_);
    node().SetAngle(motion_.spin * age_ + motion_.rock * beat);
    node().SetScale(1 + motion_.pulse * beat);
  }

 private:
  Motion motion_;
  float age_ = 0;
};

}  // namespace scoopwell
