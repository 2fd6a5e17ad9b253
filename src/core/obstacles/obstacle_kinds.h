// The numbers in which the kinds of obstacle differ.
#pragma once

#include <optional>

#include "core/model/obstacle.h"

namespace scoopwell {

struct ObstacleKind {
  ObstacleType type;
  // The z of its object. Without one it stands at the depth that the caller asks for.
  std::optional<float> depth;
  // Records of this version and later are from a newer app.
  std::optional<int> versionLimit;
  // Its shape is the record's path.
  bool isDrawn = false;
};

// Null for a kind that this build does not know.
const ObstacleKind* FindKind(ObstacleType type);

// The record's ball radius, but never too small to play with.
float PlayableRadius(const Obstacle& record);

}  // namespace scoopwell
