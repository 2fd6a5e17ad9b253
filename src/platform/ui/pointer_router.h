// Follows each finger from press to release and calls the pointer hooks of what it touches.
#pragma once

#include <map>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace scoopwell {

class PointerRouter {
 public:
  void Update();
  bool OwnsFinger(int fingerId) const;

 private:
  struct Press {
    Vec2 start;
    bool onUi = false;
    // Empty once the press has turned into a drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool left = false;
    bool travelled = false;
    bool lifted = false;
  };

  void Begin(const Touch& touch);
  void Move(Press& press, const PointerEvent& event);
  void BeginTravel(Press& press, const PointerEvent& event);
  void End(Press& press, const PointerEvent& event, bool canceled);

  // By finger. A press is still here in the frame it ends.
  std::map<int, Press> presses_;
};

}  // namespace scoopwell
