// Swings a part to and fro about an axis, for looks only: a pendulum that takes no part in play.
// Angles are degrees; the template sets the pace and the reach.
#pragma once

#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace scoopwell {

class PendelScript : public Component {
 public:
  void OnFrame() override {
    angle_ += speed * Time::Get().delta();
    node().SetLocalRotation(FromEuler(axis * (magnitude * QBMath::Cos(angle_))));
  }

  // --- Set by the template

  // How fast it goes through one swing, in degrees of its phase a second.
  float speed = 0;
  // The widest it leans either way.
  float magnitude = 0;
  Vec3 axis{0, 0, 1};

 private:
  float angle_ = 0;
};

}  // namespace scoopwell
