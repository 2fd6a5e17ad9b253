// An obstacle that only marks a place: it has shaped the sand, or it watches for balls. Its own
// mesh shows only in the level editor.
#pragma once

#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class MarkerScript : public ObstacleScript {
 public:
  void OnCreate() override;
  void EditModeBegan() override;
  void EditModeEnded() override;

 private:
  int layerInPlay_ = 0;
};

}  // namespace scoopwell
