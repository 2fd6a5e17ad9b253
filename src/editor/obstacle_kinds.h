// What the editor needs to know of an obstacle kind beyond its record.
#pragma once

#include "core/model/obstacle.h"

namespace scoopwell {

// Drawn from the points of its `path`.
inline bool IsPolygonKind(ObstacleType type) {
  switch (type) {
    case ObstacleType::Ground:
    case ObstacleType::Sand:
    case ObstacleType::Hole:
    case ObstacleType::Rock:
    case ObstacleType::SplineWall:
    case ObstacleType::SplineBoard:
    case ObstacleType::ScratchBox:
      return true;
    default:
      return false;
  }
}

// A polygon kind whose last point does not join its first.
inline bool IsOpenPathKind(ObstacleType type) {
  return type == ObstacleType::SplineWall || type == ObstacleType::SplineBoard;
}

}  // namespace scoopwell
