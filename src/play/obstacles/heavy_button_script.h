// A bar with round ends that carries one of the menu's buttons through the menu's level.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class HeavyButtonScript : public ObstacleScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;
  // Carries the menu's button along.
  void OnLateFrame() override;

  // From end to end and across, on the board.
  Vec2 Size() const;

  // Which of the menu's buttons it carries.
  int buttonIndex = 0;

  // --- Set by the template, each a unit across

  Node* leftCylinder = nullptr;
  Node* rightCylinder = nullptr;
  Node* midCube = nullptr;
};

}  // namespace scoopwell
