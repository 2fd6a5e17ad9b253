// A fan that blows a stream of air particles along its y axis. It stands beside the obstacle's
// `ObstacleScript`; the particles hang under it, and so go with it.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class TurbineScript : public Component {
 public:
  explicit TurbineScript(Node& fan) : fan_(fan) {}

  void OnStep() override;
  void OnFrame() override;

 private:
  void SpawnParticle();

  Node& fan_;
  int counter_ = 0;
};

}  // namespace scoopwell
