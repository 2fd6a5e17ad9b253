// A hole in the sand that is poured full of small drops when play starts. It owns them, but they
// stand at the top of the scene, for its own node is stretched to the hole's size.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class WaterDropScript;
struct Obstacle;

class WaterHoleScript : public Component {
 public:
  void OnStart() override;
  void OnStep() override;
  void OnDisable() override;

  std::vector<Ref<WaterDropScript>> drops;

 private:
  Vec3 DrawPlace(const Obstacle& record) const;

  bool paused_ = false;
};

}  // namespace scoopwell
