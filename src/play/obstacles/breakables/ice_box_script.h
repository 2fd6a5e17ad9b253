// A block of ice, beside its `ObstacleScript`. A hard knock shatters it and fire melts it; either
// way it is gone for good, whatever is undone.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class IceBoxScript : public Component {
 public:
  void OnStart() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnTriggerStay(Collider& other) override;
  void OnStep() override;

  // Throws its splinters away from `pos`.
  void Shatter(Vec2 pos, Vec2 force);
  // Takes one square unit off it.
  void Melt();

 private:
  Routine Melt_CR();

  // Its area, now and at first.
  float size_ = 0;
  float startSize_ = 0;
  Vec3 startScale_;
  // It touched fire or lava in the last step.
  bool heated_ = false;
  RoutineHandle melting_;
};

}  // namespace scoopwell
