// The ball's hop from the start view's `currentLevel` to its `nextLevel`, which opens the gate and
// the chest on its way. It sits beside the start view.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class StartView;
struct NextLevelInfo;

class ProgressHop : public Component {
 public:
  void JumpToLevel(const NextLevelInfo& next);
  // The short way from in front of an opened chest onto its button.
  void JumpFromChest();
  void Stop();

  bool leadsToChest() const { return leadsToChest_; }

  StartView* view = nullptr;

 private:
  struct Route {
    std::vector<Vec3> points;
    int jumps = 1;
    float height = 0;
  };

  Routine JumpToLevel_CR(bool unlockStage, bool unlockLevel);
  Routine JumpFromChest_CR();
  Routine Travel_CR(Route route);
  Routine InviteToPlay_CR();
  Route RouteToNextLevel() const;

  RoutineHandle jumping_;
  bool leadsToChest_ = false;
};

}  // namespace scoopwell
