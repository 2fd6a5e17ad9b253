// A bar with round ends that carries one of the menu's buttons through the menu's level.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class HeavyButtonScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;

  // Which of the menu's buttons it carries.
  int buttonIndex = 0;

  // --- Set by the template, each a unit across

  Node* leftCylinder = nullptr;
  Node* rightCylinder = nullptr;
  Node* midCube = nullptr;
};

}  // namespace scoopwell
