// A body of water or lava. It fills a rectangle with drops, which are its children, and from then
// on works out where their surface lies.
#pragma once

#include <vector>

#include "core/model/obstacle.h"
#include "platform/scene/component.h"

namespace scoopwell {

class WaterBoxScript : public Component {
 public:
  // The first drop stands at the node, in the lower left corner.
  void Setup(float width, float height, bool paused, WaterType type, int index);
  void CleanUp();

  // Each drop reports once in a physics step.
  void WaterdropUpdated(Vec3 position, bool atSurface);

  // Whether a drop there could touch a ball, a cup or an obstacle within the next steps.
  bool IsNearAnything(Vec2 point) const;

  void OnStep() override;

  // Means in the world: of all its drops, and of those with nothing above them.
  Vec3 massCenter;
  Vec3 surfaceCenter;
  // As many as it was filled with.
  int numberOfWaterDrops = 0;
  int obstacleIndex = 0;

 private:
  void FindNeighbours();

  // Round each thing that a drop's trigger can meet.
  std::vector<Rect> neighbourhoods_;
  Vec3 waterDropPositionSum_;
  Vec3 surfacePositionSum_;
  int numberOfSurfaceDrops_ = 0;
  // Drops that reported in the current step.
  int reportedDrops_ = 0;
};

}  // namespace scoopwell
