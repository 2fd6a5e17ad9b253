// One of the nine boxes of the scratch card: a heap of sand over a prize. It tells the card where
// it lies; the card puts the prize there.
#pragma once

#include "play/obstacles/markers/marker_script.h"

namespace scoopwell {

class ScratchBoxScript : public MarkerScript {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;

  // Where its prize lies, on the board.
  Vec2 pos() const;
};

}  // namespace scoopwell
