// Turns a level's obstacle records into objects on the board. Part of the game manager.
//
// The steps that all kinds share are here, their numbers in obstacle_kinds.cpp and their holes in
// obstacle_holes.cpp. What is a kind's own it registers with its template (obstacle_site.h).
#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace scoopwell {

class HoopScript;
class ObstacleScript;
struct Obstacle;

class ObstacleSetup : public Component {
 public:
  // What a level is built with.
  static constexpr float kHolePadding = 0.1f;

  // `i` is the record's place in the level, and `dz` is added to the depth of kinds that have none
  // of their own. Null when it cannot be built: the level goes on without it.
  Node* SetupObstacle(int i, const std::shared_ptr<Obstacle>& obstacle, float dz, float padding,
                      float main_dy);

  // For sand that has been rebuilt under a running level.
  void MakeHolesInSandForAllObstaclesAndBalls();

  // The object of that record; null when it was not built or has been destroyed.
  ObstacleScript* Find(const Obstacle& record) const;

  // The hoop that was set up last.
  Ref<HoopScript> currentHoop;

 private:
  void MakeHoleForObstacle(const ObstacleScript& obstacle);
};

}  // namespace scoopwell
