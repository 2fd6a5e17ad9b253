// A fixed wall with a cap at each end, which shows when its record asks for round ends.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class WallScript : public ObstacleScript {
 public:
  // Of every kind of wall, in board units.
  static constexpr float kHalfWidth = 0.6f;
  static constexpr float kHalfDepth = 4.5f;
  static constexpr float kBevel = 0.2f;

  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;
  void Break() override;
  void UndoBreak() override;

  // In the wall's own space.
  void PlaceCaps(Vec2 start, Vec2 end);

  // --- Set by the template

  Node* wallStart = nullptr;
  Node* wallEnd = nullptr;
};

}  // namespace scoopwell
