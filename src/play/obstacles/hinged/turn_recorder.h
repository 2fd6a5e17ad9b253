// Records a part that turns: it adds a move to a solution only when the angle has changed.
#pragma once

#include <cmath>

#include "core/solution/solution.h"

namespace scoopwell {

class TurnRecorder {
 public:
  void Record(SolutionPlaybackFrame& frame, int obstacleIndex, Vec2 position, float degrees) {
    if (std::abs(lastRotation_ - degrees) < kLeastTurn) return;
    frame.pList.emplace_back(PlaybackItem::obstacle, obstacleIndex, position, degrees);
    lastRotation_ = degrees;
  }

 private:
  static constexpr float kLeastTurn = 0.1f;

  float lastRotation_ = 0;
};

}  // namespace scoopwell
