// The step points that lead to a level button or a gate. The reached path runs through those that
// are shown.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/routine.h"

namespace scoopwell {

class CurvedLinePoint;

class StepTrail {
 public:
  void Add(CurvedLinePoint& point);
  void Clear() { points_.clear(); }

  void SetShown(bool shown) const;
  // Shows them one after the other.
  Routine Reveal_CR() const;
  // Adds the way along them, in the world.
  void AppendTo(std::vector<Vec3>& path) const;

 private:
  std::vector<Ref<CurvedLinePoint>> points_;
};

}  // namespace scoopwell
