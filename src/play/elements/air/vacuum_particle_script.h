// A puff of air that only drifts in a straight line, for three seconds at most.
#pragma once

#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "play/elements/air/air_particle_script.h"

namespace scoopwell {

class VacuumParticleScript : public Component {
 public:
  void Setup(Vec2 speedVector) { vel_ = 0.3f * speedVector; }

  void OnStep() override {
    node().SetAngle(QBMath::GetAngle(vel_.x, vel_.y));
    node().SetPosition2D(XY(node().position()) + vel_);
    elapsedTime_ += Time::Get().step();
    if (elapsedTime_ > kLongestLife ||
        AirParticleScript::IsSpent(elapsedTime_, glm::length(vel_))) {
      node().Destroy();
    }
  }
  void OnContactBegin(const Contact&) override { node().Destroy(); }

 private:
  static constexpr float kLongestLife = 3;

  // In board units a step.
  Vec2 vel_;
  float elapsedTime_ = 0;
};

}  // namespace scoopwell
