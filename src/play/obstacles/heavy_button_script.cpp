#include "play/obstacles/heavy_button_script.h"

#include <algorithm>

#include "core/model/obstacle.h"
#include "platform/scene/node.h"

namespace scoopwell {

void HeavyButtonScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  buttonIndex = obstacleIndex;
  ObstacleScript::Setup(std::move(record), obstacleIndex);
  const float length = std::max(obstacle->length, 0.f);
  const float diameter = 2 * std::max(obstacle->radius, 0.f);
  leftCylinder->SetLocalPosition({-length / 2, 0, 0});
  rightCylinder->SetLocalPosition({length / 2, 0, 0});
  for (Node* end : {leftCylinder, rightCylinder}) end->SetScale({diameter, diameter, 1});
  midCube->SetScale({length, diameter, 1});
}

}  // namespace scoopwell
