// Swings its node to and fro for ever.
#pragma once

#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace scoopwell {

class PendelScript : public Component {
 public:
  PendelScript(float speed, float magnitude, Vec3 axis = {0, 0, 1})
      : speed(speed), magnitude(magnitude), axis(axis) {}

  void OnFrame() override {
    angle_ += speed * Time::Get().delta();
    node().SetLocalRotation(FromEuler(axis * magnitude * QBMath::Cos(angle_)));
  }

  // 360 is one whole swing a second.
  float speed;
  // Degrees to either side.
  float magnitude;
  Vec3 axis;

 private:
  float angle_ = 0;
};

}  // namespace scoopwell
